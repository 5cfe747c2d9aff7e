/*
 * Plays random moves in one new game, going round a fixed list of scenes until enough moves are
 * made. Each visit enters a scene, makes its moves and leaves for the world; then the player's
 * saves with contents not seen before are loaded, saved again, compared and spawned. A fault in
 * any step arrives as an exception and is passed on with the seed and the number of moves made,
 * which is what it takes to play it again.
 */
#include "library/random_tour.h"

#include <array>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "core/scenes/scene_installer.h"
#include "core/storage/file_names.h"
#include "core/storage/save_data_file_handler_service.h"
#include "library/extremes.h"
#include "library/random_player.h"
#include "support/disk.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr int movesPerVisit = 200;
constexpr int movesPerPicture = 40;
// Holds for each kind of save separately.
constexpr std::size_t mostSavesKept = 8;

// A full round is nine visits, or 1800 moves.
constexpr std::array itinerary{"Designer", "MapDesigner", "World",       "Designer", "EditorOld",
                               "Designer", "World",       "MapDesigner", "Designer"};
constexpr std::array screens{Vector2Int(640, 360), Vector2Int(512, 384), Vector2Int(840, 360)};
// The last of these is never written, so picking it names a file that does not exist.
constexpr std::array pictureFiles{"Pictures/a.png",   "Pictures/More/a.png", "Pictures/Обои [1].jpg",
                                  "Pictures/cut.png", "Pictures/empty.jpg",  "Pictures/gone.png"};

class Tour {
public:
    TourLog log;

    // The seed's remainders choose the device: seed 4 gives the second screen and Android, and any
    // six seeds in a row cover all pairs. The player gets the next seed, so that its draws do not
    // mirror the tour's.
    explicit Tour(std::uint64_t seed)
        : random(seed),
          game({.screenSize = screens[seed % screens.size()], .android = seed % 2 == 0, .seed = seed}),
          player(game, seed + 1) {
        player.roams = true;
        PutFile(pictureFiles[0], EncodePng(Pixels(1, 1, {255, 0, 0, 128})));
        PutFile(pictureFiles[1], EncodePng(Pixels(300, 7, {0, 255, 0, 255})));
        PutFile(pictureFiles[2], EncodeJpeg(Pixels(33, 64, {0, 0, 255, 255})));
        // The first 50 bytes of a valid picture, so the file starts well and then breaks off.
        PutFile(pictureFiles[3], ReadFile(pictureFiles[1]).substr(0, 50));
        PutFile(pictureFiles[4], "");
        game.LoadScene("Menu");
    }

    void Enter(std::string_view scene) {
        if (scene == "World") return game.EnterWorld(AnySave(buildSaves), AnySave(mapSaves));
        game.LoadScene(scene);
        if (scene == "EditorOld") return;
        const SaveKind& kind = scene == buildSaves.designer ? buildSaves : mapSaves;
        // Half of the visits start with what the designer shows by itself. A save that does not
        // load is no fault here.
        if (OneIn(2, random)) game.LoadInDesigner(AnySave(kind));
    }

    std::string Move() {
        // Taken before the move, which may change the scene; the move counts for the scene where
        // it began.
        const std::string scene = game.GetScene().Name();
        ++log.movesByScene[scene];
        game.platform.fileToPick = fs::absolute(AnyOf(pictureFiles, random));
        if (OneIn(4, random)) game.platform.fileToPick.reset();
        const std::string_view move = player.Move();
        if (OneIn(movesPerPicture, random)) game.Draw();
        // Throws for an exception. Other errors are dropped here, whereas `Check` treats them as
        // faults.
        game.CheckLog();
        return fmt::format("{}: {}", scene, move);
    }

    /// Leaving a designer makes its auto save, which is checked with the rest.
    void Leave() {
        // The finger has to go up in the scene where it went down, before the next one loads.
        player.LetGo();
        game.ClearConsole();
        game.EnterWorld(FuzzRig::cart);
        CheckNewSaves(buildSaves);
        CheckNewSaves(mapSaves);
    }

private:
    static std::vector<std::string> Saves(const SaveKind& kind, TypeFolder area) {
        return SaveDataFileHandlerService(SceneInstaller::GetCurrentPlatform(), kind.folder).GetAllSavesName(area);
    }

    static std::size_t Fingerprint(const SaveKind& kind, const std::string& name) {
        // Goes by contents alone, so a copy under another name is not checked again.
        return std::hash<std::string>()(FuzzRig::ReadSave(kind, name));
    }

    std::string AnySave(const SaveKind& kind) {
        const std::vector<std::string> names = Saves(kind, TypeFolder::All);
        return AnyOf(names, random);
    }

    void CheckNewSaves(const SaveKind& kind) {
        // Every check ends by replacing the auto save, so that one goes first.
        std::vector<std::string> names = Saves(kind, TypeFolder::Custom);
        // False sorts before true, which puts the auto save first and leaves the others in their
        // order.
        std::ranges::stable_sort(names, {}, [](const std::string& name) { return name != "Auto Save"; });
        for (const std::string& name : names) {
            if (checked.insert(Fingerprint(kind, name)).second) Check(kind, name);
        }
        // Swaps a random name to the end and deletes that save, so ten saves lose two at random.
        // This comes after the checks, so nothing is deleted unseen.
        for (; names.size() > mostSavesKept; names.pop_back()) {
            std::swap(AnyOf(names, random), names.back());
            fs::remove_all(kind.Area() / names.back());
        }
    }

    void Check(const SaveKind& kind, const std::string& name) {
        game.LoadScene(kind.designer);
        // Takes the errors logged so far, so that they are not held against this save below.
        game.CheckLog();
        game.CheckRoundTrip(kind, name);

        // Compares addresses, so `kind` has to be the constant itself and not a copy.
        const bool isBuild = &kind == &buildSaves;
        game.EnterWorld(isBuild ? name : FuzzRig::cart, isBuild ? FuzzRig::levelMap : name);
        game.RunFrames(5);
        for (const std::string& error : game.CheckLog()) {
            // A build without a solid part has no size to store.
            if (error.starts_with("There are no height and width parameters")) continue;
            throw std::runtime_error(fmt::format("The save '{}' gives the error: {}", name, error));
        }
        game.Vehicle();
        ++log.savesChecked;
    }

    // The order of these members matters: `player` keeps a reference to `game`, so it has to be
    // built after it and destroyed before it.
    Random random;
    FuzzRig game;
    RandomPlayer player;
    std::set<std::size_t> checked;
};

}  // namespace

TourLog PlayRandomTour(std::uint64_t seed, int moves, const std::function<void(std::string_view)>& moved) {
    Tour tour(seed);
    int made = 0;
    try {
        for (std::size_t visit = 0; made < moves; ++visit) {
            tour.Enter(itinerary[visit % itinerary.size()]);
            // With 250 moves the first visit makes 200 and the second 50. `Leave` follows the last
            // visit too, so its saves are also checked.
            for (const int last = std::min(moves, made + movesPerVisit); made < last; ++made) {
                const std::string move = tour.Move();
                if (moved) moved(move);
            }
            tour.Leave();
        }
    } catch (const std::exception& fault) {
        // `made` counts finished moves, so a fault in the 201st move reads "after 200 moves".
        throw std::runtime_error(fmt::format("Seed {}, after {} moves: {}", seed, made, fault.what()));
    }
    return tour.log;
}

}  // namespace vorlis
