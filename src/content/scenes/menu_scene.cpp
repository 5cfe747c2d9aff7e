/*
 * Builds the main menu: a panel of buttons, a play window for choosing a vehicle and a map, and a
 * settings window. One page takes another's place through `Turns`, which the main buttons and the
 * "Back" buttons share. The play window hands its lists and pictures to `SelectMapController` and
 * listens to `selectionChanged`, which repaints the rows, the details, the hint and the start
 * button. The controllers are made before the windows that fill in their fields, and the scene's
 * initializer gets them once that is done.
 */
#include "content/scenes/menu_scene.h"

#include "content/scenes/menu_backdrop.h"
#include "content/scenes/scene_basics.h"
#include "content/theme/ui.h"
#include "core/menu/menu_audio_change_volume_controller.h"
#include "core/menu/menu_dressing.h"
#include "core/menu/menu_scene.h"
#include "core/menu/select_language_controller.h"
#include "core/menu/select_map_controller.h"
#include "core/scenes/load_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/files.h"

namespace vorlis {
namespace {

constexpr float menuWidth = 320;
constexpr float menuMargin = 56;
constexpr float titleSize = 56;
constexpr float mainButtonHeight = 48;
constexpr float dialogButtonWidth = 160;
constexpr float settingsWidth = 560;
/// As wide as the narrowest screen allows.
constexpr float playWidth = theme::screenRoom.x - 2 * theme::margin;
constexpr float saveListHeight = 248;
// With the height below this makes a frame of 4:3, as 156 * 4 / 3 = 208.
constexpr float iconWidth = 208;
constexpr float iconHeight = 156;
constexpr float dimmed = 0.5f;

/// One half of the play window.
struct SaveChooser {
    // The children of this object are the list's rows. The pointers refer to objects of the scene
    // and own nothing, so a chooser can be copied freely.
    Object* rows;
    Object* placeholder;
    Image* icon;
    Text* name;
    Ui details;
};

/// Puts one page of the menu in the place of another.
Ui::Action Turns(const Ui& from, const Ui& to) {
    // The handles are copied, because those passed in are locals that are gone by the time a
    // button is pressed.
    return [from, to] {
        from.GetObject().SetActive(false);
        to.GetObject().SetActive(true);
    };
}

/// The row that ends a dialog, begun with the button that leads back.
Ui AddFooter(const Ui& dialog, const Ui& mainPanel) {
    // The row is returned so that a window can add more after "Back", as the play window does with
    // its hint and start button.
    const Ui footer = dialog.AddRow("Footer").Spacing(theme::margin);
    footer.AddButton("Back", Turns(dialog, mainPanel)).Width(dialogButtonWidth);
    return footer;
}

// Shapes one row of a save list, used by `SelectMapController` as its template. `ShowChoice`
// relies on the same layout: child 1 is the text with the save's name, and the ground is an image
// on the row itself.
void SaveRow(Object& object) {
    Ui(object).AsListRow();
    object.Child(0).SetActive(false);
    // The name is the player's own text, so anything in it that looks like markup is shown as
    // typed.
    object.Child(1).Require<Text>().style.rich = false;
}

/// A save that has a description shows it in a box of its own beside the icon; one without shows its name alone.
/// Neither shows anything there until a save is chosen.
SaveChooser AddSaveChooser(const Ui& parent, std::string name, const Caption& heading, bool described) {
    const Ui column = parent.AddColumn(std::move(name)).Grow();
    column.AddNote(heading);
    const Ui list = column.AddScroll("Saves").Height(saveListHeight);

    const Ui choice = column.AddRow("Choice").Height(iconHeight);
    // Wraps the box's object in a new `Ui`, so that the placeholder and the icon go inside the
    // frame and not beside it.
    const Ui frame(choice.AddBox("Frame", theme::sunken).Width(iconWidth).GetObject());
    Object& placeholder = frame.AddNote("MenuNotChosen").Pin(Spot::Centre).GetObject();
    Image* icon = frame.AddPicture("Icon").Fill(Insets::All(theme::gap));
    const Insets room = Insets::All(theme::gap + theme::gap / 2);
    // A description may be longer than the icon is high, so it gets a box that scrolls. A name
    // alone is centred against the icon instead.
    const Ui details = described ? choice.AddScroll("Details").Grow().Padding(room)
                                 : choice.AddColumn("Details").Grow().Padding(room).Justify(0.5f);
    // The placeholder is visible at the same time, which matches what `ShowChoice` sets for an
    // empty choice.
    details.Hidden();
    Text* title = details.AddHeading(Verbatim("")).Named("Name");
    title->style.rich = false;
    title->style.wraps = true;
    return {&list.Content(), &placeholder, icon, title, details};
}

// Brings one half of the window in line with the choice. An empty string means that nothing is
// chosen: the placeholder shows, the details hide, and no row with a name is lit.
void ShowChoice(const SaveChooser& chooser, const std::string& chosen) {
    chooser.placeholder->SetActive(chosen.empty());
    chooser.details.GetObject().SetActive(!chosen.empty());
    // Goes through all the rows, not just the chosen one, so that the row lit before goes back to
    // its plain colours.
    for (const auto& row : chooser.rows->Children()) {
        auto& label = row->Child(1).Require<Text>();
        // Rows are matched by their text, so a label must hold the save's name exactly as the
        // controller reports it.
        const bool lit = label.GetText() == chosen;
        // The ground and the text change together: a lit row has text in the panel's colour on the
        // accent, which keeps it readable.
        row->Require<Image>().color = lit ? theme::accent : theme::raised;
        label.color = lit ? theme::panel : theme::text;
    }
}

Ui AddPlayWindow(const Ui& screen, const Ui& mainPanel, SelectMapController& controller) {
    const Ui dialog = screen.AddDialog("MenuPlay", playWidth).Named("Play window").Spacing(theme::margin);
    const Ui halves = dialog.AddRow("Lists").Spacing(theme::margin);
    const SaveChooser vehicles = AddSaveChooser(halves, "Vehicles", "MenuVehicle", false);
    const SaveChooser maps = AddSaveChooser(halves, "Maps", "MenuMap", true);
    controller.audioButtonKey = theme::clickSound;
    // The controller makes the rows itself: it gets a template and, for each half, the object to
    // put them under and the widgets for the chosen save.
    controller.templateUiitem = SaveRow;
    controller.spawnItemsPerentAirplanes = vehicles.rows;
    controller.imageSelectIconeAirplane = vehicles.icon;
    controller.nameSaveAirplane = vehicles.name;
    controller.spawnItemsPerentMaps = maps.rows;
    controller.imageSelectIconeMap = maps.icon;
    controller.nameSaveMap = maps.name;
    // A description is the save's own text, shown as it stands, like its name.
    controller.descriptionSaveMap = maps.details.AddNote(Verbatim("")).Named("Description");
    controller.descriptionSaveMap->style.rich = false;

    const Ui footer = AddFooter(dialog, mainPanel);
    footer.AddSpacer();
    const Placed<Text> hint = footer.AddNote("MenuChooseBoth");
    const Placed<Button> start = footer.AddButton(
        "MenuStart", [&controller] { controller.LoadFreeWorld(); }, Emphasis::Accent);
    Image& startGround = start.Width(dialogButtonWidth).GetObject().Require<Image>();
    // The button begins dimmed, in step with the hint beside it, because nothing has been chosen
    // when the window is built.
    startGround.color.a = dimmed;

    // The choosers and the hint are copied into the handler, as they are locals here. The
    // controller and the image belong to the scene and are held by reference.
    controller.selectionChanged.Connect([&controller, vehicles, maps, hint, &startGround] {
        ShowChoice(vehicles, controller.SelectedAirplane());
        ShowChoice(maps, controller.SelectedMap());
        // The hint and the full colour are opposites: while `CanStart()` is false the hint shows
        // and the alpha is 0.5, and once it is true the hint goes and the alpha is 1.
        hint.GetObject().SetActive(!controller.CanStart());
        startGround.color.a = controller.CanStart() ? 1 : dimmed;
    });
    return dialog;
}

Ui AddSettingsWindow(const Ui& screen, const Ui& mainPanel, SelectLanguageController& language,
                     MenuAudioChangeVolumeController& volumes) {
    const Ui dialog = screen.AddDialog("MenuSettings", settingsWidth).Named("Settings window").Spacing(theme::margin);
    language.dropdown = dialog.AddLabelled("MenuLanguage").AddDropdown("Language");
    dialog.AddLine();

    const Ui sliders = dialog.AddColumn("Volumes").Spacing(0);
    // The same key names the label and the slider. The return type is written out so that the
    // placed widget becomes the plain pointer that the controller stores.
    const auto addVolume = [&](const char* key) -> Slider* { return sliders.AddLabelled(key).AddSlider(key); };
    volumes.sliderMasterVolume = addVolume("MasterVolume");
    volumes.sliderMusicVolume = addVolume("MusicVolume");
    volumes.sliderUiVolume = addVolume("UiVolume");
    volumes.sliderEffectsVolume = addVolume("EffectsVolume");
    volumes.sliderAmbientVolume = addVolume("AmbientVolume");
    volumes.sliderDetailsVolume = addVolume("DetailsVolume");
    volumes.sliderEngineVolume = addVolume("EngineVolume");
    volumes.sliderScrewVolume = addVolume("ScrewVolume");
    AddFooter(dialog, mainPanel);
    return dialog;
}

std::string GuideAddress() {
    // An address set for the build wins; without one, the guide that comes with the game's
    // resources is opened as a local file.
    if (!BuildSettings::guideUrl.empty()) return std::string(BuildSettings::guideUrl);
    return "file://" + ResourcePath("guide/index.html").string();
}

void AddMainButtons(const Ui& panel, const Ui& playWindow, const Ui& settingsWindow) {
    // This component and the exit one are on the panel's own object, so they last as long as the
    // buttons that refer to them.
    auto& guide = panel.GetObject().Add<OpenURL>();
    guide.m_URL = GuideAddress();
    auto& exit = panel.GetObject().Add<ExitGameButton>();

    const auto add = [&](const char* key, Ui::Action action, Emphasis emphasis = Emphasis::Normal) {
        panel.AddButton(key, std::move(action), emphasis).Height(mainButtonHeight);
    };
    // `Turns` keeps handles to both pages, which is why the windows are passed in already built.
    add("MenuPlay", Turns(panel, playWindow), Emphasis::Accent);
    add("MenuVehicleDesigner", [] { LoadScene::Load(SceneIds::designer); });
    add("MenuMapDesigner", [] { LoadScene::Load(SceneIds::mapDesigner); });
    add("MenuSettings", Turns(panel, settingsWindow));
    add("MenuGuide", [&guide] { guide.OpenURLAction(); });
    add("MenuExit", [&exit] { exit.ExitGame(); });
}

Ui AddMainPanel(const Ui& screen) {
    const Ui panel = screen.AddPanel("Main menu").Width(menuWidth).Pin(Spot::Left, Insets::All(menuMargin));
    panel.Padding(Insets::All(theme::margin + theme::gap)).Floating();
    // `Verbatim` marks text to be shown as it stands, where the other captions here are keys to be
    // looked up.
    panel.AddHeading(Verbatim("Vorlis")).Hug()->SetFontSize(titleSize);
    panel.AddNote("MenuTagline").Hug().Height(2 * theme::margin)->style.vertical = VerticalAlign::Top;
    return panel;
}

void AddVersion(const Ui& panel) {
    const Ui row = panel.AddRow("Version").Justify(0.5f).Spacing(theme::gap / 2).Height(theme::margin + theme::gap);
    row.AddNote("MenuVersion");
    // The number is left blank here and filled in by the component, so it need not be kept up to
    // date in this scene.
    row.GetObject().Add<CurrentVersionGameText>().text = row.AddNote(Verbatim("")).Named("Number");
}

void AddMusic(Scene& scene) {
    auto& music = scene.AddObject("Music").Add<AudioSource>();
    music.clip = LoadClip("music/menu_loop");
    music.group = "Music";
    // The music starts by itself and repeats, so no controller needs to know of it.
    music.loop = music.playOnStart = true;
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    // Comes first, since the mixer, the console, the captions and the camera used below are all
    // taken from it.
    const SceneBasics basics = AddSceneBasics(scene);
    basics.AddInstaller<MenuSceneInstaller>();

    Object& controllers = scene.AddObject("Menu controllers");
    auto& selectMap = controllers.Add<SelectMapController>();
    auto& language = controllers.Add<SelectLanguageController>();
    auto& volumes = controllers.Add<MenuAudioChangeVolumeController>();
    volumes.audioMixerInitializer = &basics.audioMixerInitializer;

    const Ui screen = Ui::OnScreen(scene);
    const Ui panel = AddMainPanel(screen);
    const Ui playWindow = AddPlayWindow(screen, panel, selectMap);
    // The settings window is built while the arguments are worked out, so both windows exist
    // before the first button is made.
    AddMainButtons(panel, playWindow, AddSettingsWindow(screen, panel, language, volumes));
    AddVersion(panel);

    // Added after the windows, when the controllers it receives already have their dropdowns,
    // lists and sliders.
    auto& initializer = controllers.Add<MenuSceneInitializer>();
    initializer.consoleLog = &basics.consoleLog;
    initializer.audioMixerInitializer = &basics.audioMixerInitializer;
    initializer.menuAudioChangeVolumeController = &volumes;
    initializer.simpleAudioManager = &basics.simpleAudioManager;
    initializer.selectMapController = &selectMap;
    initializer.selectLanguageController = &language;
    initializer.simpleTextsLocalizatorController = &basics.captions;
    // The console is all that this scene's update driver is given.
    controllers.Add<MenuSceneUpdate>().consoleLog = &basics.consoleLog;

    AddMenuBackdrop(basics.camera);
    AddMusic(scene);
}

}  // namespace vorlis
