/*
 * Runs bodies, wheels, contacts and queries in a scene and checks where things end up. The Physics
 * fixture builds the parts: AddAt places an object, AddBall and AddCar build on it, and its Driver
 * steps the world. Colliders without a Rigidbody2D serve as scenery, while those on or below a
 * body's object move with it. Several tests work at farAway, where results have to be as exact as
 * near the origin.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/polygon.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_joint.h"
#include "support/driver.h"

namespace vorlis {
namespace {

// Neighbouring floats are 0.03125 apart at this distance, so a tolerance such as 0.01 can be met
// there only if places are kept more finely than that.
constexpr double farAway = 300'000;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The notch in the lower edge rises to y = 0.2 and makes the outline concave. The left end is
// upright and the right end slants from x = 3 to x = 2, so a mirrored plate can be told from a
// plain one.
const std::vector<Point2> notchedPlate{{-2, -0.5}, {-1, -0.5}, {0, 0.2}, {1, -0.5}, {3, -0.5}, {2, 0.5}, {-2, 0.5}};

class ContactLog : public Component, public IContactListener {
public:
    std::vector<Point2> points;
    Vector2 relativeVelocity;
    std::function<void()> reaction = [] {};

    void OnContactBegin(const Contact& contact) override {
        points.push_back(contact.point);
        relativeVelocity = contact.relativeVelocity;
        reaction();
    }
};

// Refers to components that belong to the scene, so it must not be used once the car's object is
// destroyed.
struct Car {
    Rigidbody2D& body;
    std::array<Rigidbody2D*, 2> wheels{};
    std::array<WheelJoint*, 2> joints{};
};

class Physics : public testing::Test {
protected:
    Object& AddAt(Point2 position, Object* parent = nullptr) {
        Object& object = (parent ? *parent : driver.GetScene().Root()).AddChild("Thing");
        object.GetTransform().SetLocalXY(position);
        return object;
    }

    /// Level at y = 0 and as wide as a map.
    BoxCollider& AddFloor() { return AddAt({0, -50}).Add<BoxCollider>(Vector2(712'000, 100)); }

    Rigidbody2D& AddBall(Point2 position, Object* parent = nullptr) {
        Object& object = AddAt(position, parent);
        object.Add<CircleCollider>(0.5f);
        return object.Add<Rigidbody2D>();
    }

    /// Stands on the floor at `position`.
    Car AddCar(Point2 position) {
        // The wheel centres are 1 below the car and their radius is 0.5, so a height of 1.5 puts
        // them exactly on the floor.
        Object& object = AddAt(position + Point2(0, 1.5));
        AddAt({0, 0}, &object).Add<PolygonCollider2D>(notchedPlate);
        Car car{object.Add<Rigidbody2D>()};
        car.body.mass = 1000;
        const std::array anchors{Vector2(-1.5, -1), Vector2(2.5, -1)};
        for (std::size_t index = 0; index < anchors.size(); ++index) {
            car.wheels[index] = &AddBall(anchors[index], &object);
            car.wheels[index]->mass = 40;
            WheelJoint& joint = *(car.joints[index] = &object.Add<WheelJoint>());
            joint.connectedBody = car.wheels[index];
            joint.anchor = anchors[index];
            joint.frequency = 20;
        }
        return car;
    }

    static Point2 PlaceOf(const Component& component) { return component.GetTransform().XY(); }
    PhysicsWorld& World() const { return driver.GetScene().System<PhysicsWorld>(); }

    Driver driver;
};

TEST_F(Physics, AFastBodyKeepsItsSpeedAndAForceLastsOneWholeStep) {
    Rigidbody2D& ball = AddBall({0, 0});
    ball.gravityScale = 0;
    ball.mass = 2;
    ball.velocity = {340, 0};
    // One step of 0.02 seconds turns the force into 100 / 2 * 0.02 = 1 of speed. If it acted for
    // more or less than one step, velocity.y would show it.
    ball.AddForce({0, 100});
    driver.RunSeconds(10);
    EXPECT_NEAR(ball.velocity.x, 340, 1e-3);
    EXPECT_NEAR(ball.velocity.y, 1, 1e-4);
    EXPECT_NEAR(PlaceOf(ball).x, 3400, 0.1);
}

TEST_F(Physics, AForceTurnsABodyAboutTheCentreOfMassThatTheGameSet) {
    Object& object = AddAt({10, 0});
    object.Add<BoxCollider>(Vector2(6, 2), Vector2(1, 0));
    auto& body = object.Add<Rigidbody2D>();
    body.mass = 3;
    body.angularDrag = 0;
    body.centerOfMass = Vector2(1, 0);
    body.AddForce({0, 500});
    // The centre of mass is at x = 10 + 1 = 11, so a force at 13 has an arm of 2, while the one
    // given to AddForce has none. With an inertia of 3 * 40 / 12 = 10 the body gains 200 / 10 *
    // 0.02 = 0.4 radians a second.
    body.AddForceAtPosition({0, 100}, {13, 0});
    driver.RunFrames();
    const float inertia = 3 * (6 * 6 + 2 * 2) / 12.0f;
    EXPECT_NEAR(body.angularVelocity, glm::degrees(2 * 100 / inertia * 0.02f), 1e-2);
}

TEST_F(Physics, AFastBodyDoesNotPassThroughAThinLineFromEitherSide) {
    AddAt({0, 0}).Add<EdgeCollider>(std::vector<Point2>{{-50, 0}, {50, 0}}).SetEdgeRadius(0.25f);
    Rigidbody2D& falling = AddBall({0, 100});
    // At 340 the ball covers 6.8 in one step, far more than the line's thickness of 0.5. It has to
    // come to rest at 0.25 + 0.5 = 0.75, the two radii together.
    falling.velocity = {0, -340};
    Rigidbody2D& rising = AddBall({10, -100});
    rising.velocity = {0, 340};
    // Reversed gravity keeps this ball pressed against the underside of the line.
    rising.gravityScale = -1;
    driver.RunSeconds(1);
    EXPECT_NEAR(PlaceOf(falling).y, 0.75, 0.02);
    EXPECT_NEAR(PlaceOf(rising).y, -0.75, 0.02);
}

TEST_F(Physics, ADrivenCarRollsAtTheEdgeOfTheMapAsInItsMiddle) {
    AddFloor();
    std::vector<double> distances;
    for (const double start : {0.0, farAway}) {
        const Car car = AddCar({start, 0});
        for (WheelJoint* joint : car.joints) {
            joint->useMotor = true;
            // Rolling at 2 on a radius of 0.5 takes 4 radians a second, and motorSpeed is in
            // degrees.
            joint->motorSpeed = glm::degrees(2 / 0.5f);
        }
        driver.RunSeconds(5);
        EXPECT_NEAR(car.body.velocity.x, 2, 0.02);
        distances.push_back(PlaceOf(car.body).x - start);
        car.body.GetObject().Destroy();
        driver.RunFrames();
    }
    EXPECT_GT(distances[0], 9);
    EXPECT_NEAR(distances[0], distances[1], 0.01);
}

TEST_F(Physics, ACarCrossesCurvedGroundWithoutABumpAlsoWhileItIsRebuilt) {
    const auto height = [](double x) { return 3 * (1 - std::cos((x - farAway) / 80)); };
    auto& ground = AddAt({0, 0}).Add<PolygonCollider2D>();
    const auto rebuildFrom = [&](double left) {
        std::vector<Point2> outline{{left, -100}};
        for (int metre = 0; metre <= 2000; ++metre) outline.emplace_back(left + metre, height(left + metre));
        outline.emplace_back(left + 2000, -100);
        ground.SetPoints(outline);
    };
    rebuildFrom(farAway - 100);
    const Car car = AddCar({farAway, 0});
    driver.RunSeconds(2);
    const auto& contacts = car.wheels[0]->GetObject().Add<ContactLog>();
    // The shift of half a metre moves each corner along the curve but hardly changes the surface,
    // so no new contact may begin.
    rebuildFrom(farAway - 100.5);
    driver.RunFrames(2);
    EXPECT_TRUE(contacts.points.empty()) << "the wheel still stands on the same collider";

    float worstJolt = 0;
    for (int step = 0; PlaceOf(car.body).x < farAway + 2000; ++step) {
        const float climb = car.body.velocity.y;
        car.body.velocity.x = std::min(car.body.velocity.x + 0.1f, 60.0f);
        // At 60 the car covers 240 in 200 steps, while each strip reaches from 100 behind it to
        // 1900 ahead, so it does not run off the end.
        if (step % 200 == 0) rebuildFrom(std::round(PlaceOf(car.body).x) - 100);
        driver.RunFrames();
        worstJolt = std::max(worstJolt, std::abs(car.body.velocity.y - climb));
        const Point2 wheel = PlaceOf(*car.wheels[0]);
        ASSERT_NEAR(wheel.y, height(wheel.x) + 0.5, 0.03);
    }
    EXPECT_LT(worstJolt, 0.15f);
    // Rolling to the right is clockwise, hence negative: 60 / 0.5 = 120 radians a second.
    EXPECT_NEAR(glm::radians(car.wheels[0]->angularVelocity), -60 / 0.5, 2);
}

TEST_F(Physics, ScalingThroughZeroLeavesACarWholeAndMirrored) {
    const Car car = AddCar({0, 500});
    Transform& transform = car.body.GetTransform();
    // The scale goes from 1 to -1 in steps of 0.02 and is exactly zero at step 0.
    for (int step = 50; step >= -50; --step) {
        transform.SetLocalScale({static_cast<float>(step) / 50, 1, 1});
        driver.RunFrames();
    }
    // The car has been falling for about two seconds by now, so it is put back above the new floor
    // and its speed is cleared before the landing.
    AddFloor();
    transform.SetXY({0, 2});
    transform.SetAngle(0);
    for (Rigidbody2D* body : {&car.body, car.wheels[0], car.wheels[1]}) body->velocity = {};
    driver.RunSeconds(3);

    const Point2 centre = PlaceOf(car.body);
    EXPECT_NEAR(centre.y, 1.5, 0.05);
    EXPECT_NEAR(PlaceOf(*car.wheels[0]).x - centre.x, 1.5, 0.02);
    EXPECT_NEAR(PlaceOf(*car.wheels[1]).x - centre.x, -2.5, 0.02);

    // Mirrored, the slanted end runs from x = -3 at the bottom to -2 at the top, so a ball dropped
    // at -2.8 meets the slope.
    const Rigidbody2D& ball = AddBall(centre + Point2(-2.8, 2));
    driver.RunSeconds(1.5);
    EXPECT_LT(PlaceOf(ball).x - centre.x, -3) << "it rolls off the slanted end, which is now on the left";
}

TEST_F(Physics, NoShapeOrNumberAbortsTheSolver) {
    AddFloor();
    Random random(7);
    std::vector<std::vector<Point2>> outlines{{},
                                              {{0, 0}},
                                              {{0, 0}, {1, 0}},
                                              {{0, 0}, {1, 0}, {2, 1e-7}},
                                              {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 1}},
                                              {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                                              {{0, 0}, {1e30, 0}, {0, 1e300}},
                                              {{0, 0}, {notANumber, 1}, {infinity, 1}, {1, 0}, {1, 1}}};
    // Corners rounded to whole numbers from -2 to 2 often coincide, and their edges cross.
    for (int count = 0; count < 4; ++count) {
        std::vector<Point2>& scribble = outlines.emplace_back();
        for (int corner = 0; corner < 12; ++corner) scribble.emplace_back(glm::round(random.InsideUnitCircle() * 2.0f));
    }
    const std::array numbers{0.0f, -1.0f, 1.0f, 1e-30f, 3e38f, -3e38f, infinity, notANumber};
    const auto number = [&] { return numbers[random.Range(0, static_cast<int>(numbers.size()))]; };

    for (const std::vector<Point2>& outline : outlines) {
        Object& scenery = AddAt({0, 1});
        scenery.Add<PolygonCollider2D>(outline);
        scenery.Add<EdgeCollider>(outline).SetEdgeRadius(number());
        const Car car = AddCar({0, 0});
        Object& object = car.body.GetObject();
        object.Add<PolygonCollider2D>(outline).friction = number();
        object.Add<EdgeCollider>(outline);
        object.Add<CircleCollider>(number(), Vector2(number(), 0));
        for (int step = 0; step < 30; ++step) {
            Rigidbody2D& body = step % 2 == 0 ? car.body : *car.wheels[0];
            WheelJoint& joint = *car.joints[0];
            for (float* value : {&body.mass, &body.drag, &body.angularDrag, &body.gravityScale, &body.velocity.x,
                                 &body.angularVelocity, &joint.frequency, &joint.dampingRatio, &joint.motorSpeed}) {
                // Each value has a chance of one in four and keeps what it got until it is drawn
                // again, so odd numbers pile up over the 30 steps.
                if (random.Range(0, 4) == 0) *value = number();
            }
            joint.useMotor = true;
            body.centerOfMass = Vector2(number(), 0);
            body.AddForceAtPosition({number(), number()}, {number(), 0});
            body.AddImpulseAtPosition({number(), number()}, {0, number()});
            (step % 3 == 0 ? scenery : object).GetTransform().SetLocalScale({number(), number(), 1});
            // Step 25 is odd, so it is the wheel, not the car, that is thrown to an odd place.
            if (step == 25) body.GetTransform().SetXY({number(), number()});
            driver.RunFrames();
        }
        object.Destroy();
        scenery.Destroy();
    }

    // Getting this far is not enough: a new ball must still fall and come to rest on the floor,
    // which it could not do if the world had been spoilt.
    const Rigidbody2D& ball = AddBall({0, 3});
    driver.RunSeconds(2);
    EXPECT_NEAR(PlaceOf(ball).y, 0.5, 0.02);
}

TEST(ConvexPieces, CoverAConcaveOutlineExactlyWithFewPieces) {
    const std::vector<ConvexPiece> pieces = SplitIntoConvexPieces(notchedPlate);
    double area = 0;
    for (const ConvexPiece& piece : pieces) area += SignedArea(piece);
    // The plate without its notch has an area of 4.5 and the notch takes away 0.7, so the pieces
    // have to add up to 3.8.
    EXPECT_NEAR(area, SignedArea(notchedPlate), 1e-9);
    EXPECT_LE(pieces.size(), 3u);
}

TEST_F(Physics, AContactIsReportedOnceToTheColliderAndOnceToItsBody) {
    AddFloor();
    Object& object = AddAt({farAway, 0.6});
    auto& body = object.Add<Rigidbody2D>();
    body.velocity = {0, -7};
    auto& heardByBody = object.Add<ContactLog>();
    Object& part = AddAt({0, 0}, &object);
    part.Add<PolygonCollider2D>(notchedPlate);
    auto& heardByPart = part.Add<ContactLog>();
    driver.RunSeconds(1);

    ASSERT_EQ(heardByPart.points.size(), 1u);
    EXPECT_EQ(heardByBody.points, heardByPart.points);
    EXPECT_NEAR(heardByPart.points[0].x, farAway, 3.1);
    EXPECT_NEAR(heardByPart.points[0].y, 0, 0.05);
    // The speed of 7 gains one step of gravity, about 0.2, before the touch. The value is positive
    // because it is the floor's velocity as seen from the falling part.
    EXPECT_NEAR(heardByPart.relativeVelocity.y, 7.2, 0.1);
}

TEST_F(Physics, AListenerMayTakeEverythingApart) {
    Collider& floor = AddFloor();
    const Car car = AddCar({0, 0.1});
    const Ref<Rigidbody2D> loose = car.wheels[1];
    car.wheels[0]->GetObject().Add<ContactLog>().reaction = [&] {
        // The wheel has to leave its parent first, or it would be destroyed along with the car.
        // With the floor gone as well, it falls past -2.
        loose->GetObject().SetParent(nullptr);
        car.body.GetObject().Destroy();
        floor.GetObject().Destroy();
    };
    driver.RunSeconds(1);
    EXPECT_LT(PlaceOf(*loose).y, -2);
}

TEST_F(Physics, DebrisCollidesOnlyWithWhatHasNoBody) {
    AddFloor();
    const Rigidbody2D& ball = AddBall({0, 0.5});
    const Rigidbody2D& debris = AddBall({0, 2});
    debris.GetObject().SetLayer(layers::debris);
    const Rigidbody2D& stacked = AddBall({0, 4});
    driver.RunSeconds(2);
    // The debris falls through the first ball to the floor, while the last ball, on the ordinary
    // layer, comes to rest on top of the first at 0.5 + 1 = 1.5.
    EXPECT_NEAR(PlaceOf(debris).y, PlaceOf(ball).y, 0.02);
    EXPECT_NEAR(PlaceOf(stacked).y, 1.5, 0.03);
}

TEST_F(Physics, BodiesOfManyCollidersMeetEachOtherAndTheGround) {
    AddFloor();
    const auto addComb = [&](double height) -> Rigidbody2D& {
        Object& object = AddAt({0, height});
        for (int tooth = -20; tooth <= 20; ++tooth) AddAt({tooth, 0}, &object).Add<BoxCollider>();
        return object.Add<Rigidbody2D>();
    };
    Rigidbody2D& lower = addComb(300);
    lower.velocity = {0, -300};
    driver.RunSeconds(2);
    const Rigidbody2D& upper = addComb(3);
    driver.RunSeconds(2);
    EXPECT_NEAR(PlaceOf(lower).y, 0.5, 0.03);
    EXPECT_NEAR(PlaceOf(upper).y, 1.5, 0.05);
}

TEST_F(Physics, ABodyThatIsNotSimulatedRidesAlongAndComesBackAtItsCarriersSpeed) {
    const Car car = AddCar({0, 100});
    Rigidbody2D& wheel = *car.wheels[0];
    wheel.simulated = false;
    car.body.velocity = car.wheels[1]->velocity = {50, 0};
    driver.RunSeconds(1);
    // While switched off, the wheel has no speed of its own and keeps its exact place under the
    // car. Once back, it has to take over the car's 50 within one frame.
    EXPECT_EQ(wheel.velocity, Vector2(0));
    EXPECT_EQ(Point2(wheel.GetTransform().LocalPosition()), Point2(-1.5, -1));

    wheel.simulated = true;
    driver.RunFrames();
    EXPECT_NEAR(wheel.velocity.x, 50, 0.01);

    car.body.simulated = false;
    const Point2 frozenAt = PlaceOf(wheel);
    driver.RunSeconds(1);
    EXPECT_EQ(PlaceOf(wheel), frozenAt);
    EXPECT_NEAR(car.body.velocity.x, 50, 0.01);
}

TEST_F(Physics, QueriesSeeAMoveAtOnceAndListTheNearestFirst) {
    auto& back = AddAt({farAway, 0}).Add<PolygonCollider2D>(notchedPlate);
    auto& front = AddAt({0, 0}).Add<CircleCollider>(0.25f);
    auto& later = AddAt({farAway, 0.4}).Add<BoxCollider>(Vector2(1, 0.1));
    later.GetObject().SetLayer(layers::map);
    EXPECT_EQ(World().CollidersAt({farAway, 0.4}), (std::vector<Collider*>{&later, &back}));
    EXPECT_TRUE(World().CollidersAt({farAway, 0}).empty()) << "that is in the notch";

    front.GetTransform().SetPosition({farAway, 0.4, -1});
    front.GetTransform().SetLocalScale({-2, 1, 1});
    EXPECT_EQ(World().CollidersAt({farAway, 0.4}), (std::vector<Collider*>{&front, &later, &back}));
    EXPECT_EQ(front.WorldBounds().Size(), Vector2(1, 1));

    const std::vector<RaycastHit> hits = World().RaycastAll({farAway, 10}, {0, -3});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &front);
    // The direction need not be of unit length, as distances are in world units: 10 - (0.4 + 0.5)
    // = 9.1. Next comes the plate with its top at 0.5, and then the thin box at 0.45.
    EXPECT_NEAR(hits[0].distance, 9.1, 1e-6);
    EXPECT_NEAR(hits[1].point.y, 0.5, 1e-6);
    EXPECT_EQ(World().Raycast({farAway, 10}, {0, -1}, 20, {layers::map}).value().collider, &later);
    EXPECT_FALSE(World().Raycast({farAway, 10}, {0, -1}, 9));
}

TEST_F(Physics, AGrowingTriggerReportsEachBodilessColliderOnce) {
    std::vector<int> entered;
    for (int index = 1; index <= 3; ++index) {
        auto& part = AddAt({index * 10, 0}).Add<PolygonCollider2D>(notchedPlate);
        part.triggerEntered.Connect([&entered, index](Collider&) { entered.push_back(index); });
    }
    auto& area = AddAt({0, 0}).Add<BoxCollider>();
    area.isTrigger = true;
    // The area reaches half its width: 0, 8.5, 15 and 25. The plates begin at 8, 18 and 28, so the
    // first is entered at width 17 and the second at -50, where the sign does not matter, while
    // the third stays out of reach.
    for (const float width : {0.0f, 17.0f, 30.0f, -50.0f}) {
        area.GetTransform().SetLocalScale({width, 4, 0});
        driver.RunFrames(2);
    }
    EXPECT_EQ(entered, (std::vector{1, 2}));
}

}  // namespace
}  // namespace vorlis
