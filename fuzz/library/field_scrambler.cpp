/*
 * Changes a record in two walks with one Scrambler. Nothing is chosen during the first, so it
 * merely gathers the kinds of field and the texts they hold; the second changes fields of the
 * kinds picked in between. Since the pick is made among kinds and not among fields, a field found
 * a thousand times weighs no more than one found once.
 */
#include "library/field_scrambler.h"

#include <algorithm>
#include <map>
#include <set>

#include "library/extremes.h"

namespace vorlis {
namespace {

constexpr int mostKinds = 6;
constexpr int mostNewElements = 5;

/// The texts that each kind of field was seen to hold. A kind is a member's name after that of the member it is in.
using Survey = std::map<std::string, std::vector<std::string>>;

/// Changes the fields of the chosen kinds and surveys all of them. Choosing a record chooses everything in it.
class Scrambler final : public FieldVisitor {
public:
    Survey survey;
    std::set<std::string> chosen;

    explicit Scrambler(Random& random) : random(random) {}

    bool Member(std::string_view name) override {
        member = name;
        kind = owner + "." + member;
        // Enters fields without text as well, so that they too can be picked.
        survey.try_emplace(kind);
        return true;
    }

    void Value(bool& value) override {
        if (Strikes()) value = !value;
    }

    void Value(int& value) override {
        if (Strikes()) value = ExtremeInt(random);
    }

    void Choice(int& value, int lowest, int highest) override {
        if (Strikes()) value = std::clamp(ExtremeInt(random), lowest, highest);
    }

    void Value(float& value) override {
        if (Strikes()) value = ExtremeFloat(random);
    }

    void Value(std::string& value) override {
        std::vector<std::string>& seen = survey[kind];
        // Added before any choice, so the list that AnyOf draws from is never empty.
        seen.push_back(value);
        if (Strikes()) value = OneIn(2, random) ? AnyOf(seen, random) : ExtremeText(random);
    }

    void Value(std::optional<std::string>& value) override {
        if (Strikes()) value = OneIn(2, random) ? std::nullopt : std::optional(ExtremeText(random));
    }

    void Value(RecordSlot& slot) override {
        // A new array element must hold a record to have fields at all, so while growing an empty
        // slot is always filled.
        if (!slot.HeldClass() && (growing || Strikes())) slot.Create(RecordClassName(slot.DeclaredClass()));
        if (!slot.HeldClass()) return;
        if (Strikes() && OneIn(4, random)) return slot.Clear();

        const std::string ownKind = kind;
        // What is inside a chosen record counts as chosen too, except for records directly at the
        // top level, where the owner is still empty; choosing one of those would otherwise
        // scramble everything below it.
        const bool wasInChosen = std::exchange(inChosen, inChosen || (chosen.contains(kind) && !owner.empty()));
        const std::string outer = std::exchange(owner, member);
        slot.Fields(*this);
        // Puts back both names: for member "b" of owner "a", the fields inside see "b" as owner,
        // and then "a" and "b" return. The next array element relies on this, as Member() is not
        // called between elements.
        member = std::exchange(owner, outer);
        inChosen = wasInChosen;
        kind = ownKind;
    }

    void Value(ArraySlot& slot) override {
        if (Strikes() && OneIn(4, random)) slot.Clear();
        for (std::size_t index = 0; index < slot.Size(); ++index) slot.VisitElement(index, *this);
        // Arrays inside a new element do not grow in turn, which keeps the additions small.
        if (growing || !Strikes()) return;
        growing = true;
        // The upper bound is left out, so one to four elements are added.
        for (int left = random.Range(1, mostNewElements); left > 0; --left) slot.Append(*this);
        growing = false;
    }

private:
    // Even a chosen field is spared half the time, so that changed and unchanged ones stand side
    // by side.
    bool Strikes() { return (inChosen || chosen.contains(kind)) && OneIn(2, random); }

    Random& random;
    std::string owner;
    std::string member;
    std::string kind;
    bool inChosen = false;
    bool growing = false;
};

}  // namespace

void ScrambleFields(RecordSlot& record, Random& random) {
    Scrambler scrambler(random);
    record.Fields(scrambler);
    const int kinds = static_cast<int>(scrambler.survey.size());
    // Draws one to six times; a kind drawn twice counts once.
    for (int left = random.Range(1, mostKinds + 1); left > 0; --left) {
        scrambler.chosen.insert(std::next(scrambler.survey.begin(), random.Range(0, kinds))->first);
    }
    record.Fields(scrambler);
}

}  // namespace vorlis
