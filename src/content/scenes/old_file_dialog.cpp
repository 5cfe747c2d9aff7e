/*
 * Builds the dialog that saves, loads and deletes builds, along with the question asked before a
 * delete. The file panel does the work and reports success as a bool, which `Outcome` turns into a
 * message line and passes on. The panel and its store sit on the screen's object and not on the
 * dialog, so hiding the dialog does not deactivate them. Rows are marked from the panel's current
 * choice, both when it changes and after steps that may replace the list.
 */
#include "content/scenes/old_file_dialog.h"

#include "content/theme/ui.h"
#include "core/localization/localization_manager.h"
#include "core/storage/file_names.h"
#include "legacy/saving/old_assembler_and_disassembler_buid_airplane.h"
#include "legacy/saving/old_save_load_build_system.h"
#include "legacy/saving/old_ui_designer_save_load_build_system.h"

namespace vorlis {
namespace {

using FilePanel = OldUiDesignerSaveLoadBuildSystem;

constexpr int dialogOrder = 100;
constexpr float dialogWidth = 640;
constexpr float questionWidth = 480;
constexpr float listHeight = 248;
constexpr std::size_t longestName = 60;  ///< characters; with a number added it still fits a file name

// Relies on the order of children that `AsListRow` makes: child 0 is not wanted here, and child 1
// is the label. Rich text is off so that a file name holding markup characters is shown as
// written.
void FileRow(Object& object) {
    Button& button = Ui(object).AsListRow();
    object.Child(0).SetActive(false);
    auto& item = object.Add<OlditemSaveBuild>();
    item.label = &object.Child(1).Require<Text>();
    item.label->style.rich = false;
    button.clicked.Connect(item, &OlditemSaveBuild::Select);
}

void MarkChosenRow(const FilePanel& panel) {
    // Rows are matched by object name. Each pass also sets the width of the others to 0, which
    // removes the mark from the row chosen before.
    for (const auto& row : panel.transSpawnContent->Children()) {
        auto& ground = row->Require<Image>();
        ground.borderWidth = row->name == panel.CurrentSelectBuildName() ? 2 : 0;
        ground.borderColor = theme::accent;
    }
}

Ui::Action Hides(const Ui& dialog) {
    return [dialog] { dialog.GetObject().SetActive(false); };
}

/// Shows whether an action worked, and hands that on.
struct Outcome {
    Text* line;

    bool operator()(bool worked) const {
        line->SetText(worked ? "" : Localize("Old_Failed"));
        return worked;
    }
};

Ui::Action AddDeleteQuestion(const Ui& screen, FilePanel& panel, Outcome outcome) {
    const Ui dialog = screen.AddDialog("Saving_Delete", questionWidth).Named("Delete dialog").Spacing(theme::margin);
    panel.textEnterSelectedFileNameForDelete = dialog.AddParagraph("Question");
    panel.textEnterSelectedFileNameForDelete->style.rich = false;

    const Ui answers = dialog.AddRow("Answers");
    answers.AddButton("Saving_Keep", Hides(dialog)).Grow();
    Button& confirm = answers.AddButton("Tool_Delete", Hides(dialog), Emphasis::Danger).Named("Confirm").Grow();
    // The button already hides the question, so this second handler only deletes. A failure
    // therefore shows in the file dialog's line, not in the question.
    confirm.clicked.Connect([&panel, outcome] { outcome(panel.DeleteSelectBuild()); });
    return [dialog, &panel] {
        // The question's text is filled in before it appears, so it names the file that is chosen
        // now.
        panel.EnterSelectedFileNameForDelete();
        dialog.GetObject().SetActive(true);
    };
}

}  // namespace

std::function<void()> AddOldFileDialog(const OldAssemblerAndDisassemblerBuidAirplane& assembler) {
    const Ui screen = Ui::OnScreen(assembler.GetScene(), "Dialogs", dialogOrder);
    auto& panel = screen.GetObject().Add<FilePanel>();
    panel.saveLoadBuildSystem = &screen.GetObject().Add<OldSaveLoadBuildSystem>();
    panel.assembler = &assembler;
    panel.templateItemSaveLoadBuild = FileRow;
    panel.selectionChanged.Connect([&panel] { MarkChosenRow(panel); });

    const Ui dialog = screen.AddDialog("Old_Files", dialogWidth).Named("File dialog");
    const Ui naming = dialog.AddRow("Naming");
    panel.transSpawnContent = &dialog.AddScroll("Builds").Height(listHeight).Content();
    // The fixed height keeps room for the message, so the rows around it need not shift when it
    // comes and goes.
    const Outcome outcome{dialog.AddNote(Verbatim("")).Named("Outcome").Height(theme::margin + theme::gap)};
    outcome.line->color = theme::danger;

    const auto save = [&panel, outcome] {
        outcome(panel.SaveBuild());
        MarkChosenRow(panel);
    };
    panel.inputFieldNameFile = naming.AddField("Name", "Saving_Name");
    panel.inputFieldNameFile->characterLimit = longestName;
    panel.inputFieldNameFile->submitted.Connect([save](const std::string&) { save(); });
    naming.AddButton("Designer_Save", save, Emphasis::Accent);

    // The returned action outlives this lambda, so it copies `replacing` and the closing action.
    // With true it loads in place of the present build, with false it adds to it. A failed load
    // leaves the dialog open, with the message in view.
    const auto loads = [&](bool replacing) {
        return [&panel, outcome, close = Hides(dialog), replacing] {
            if (outcome(panel.LoadBuild(replacing))) close();
        };
    };
    const Ui footer = dialog.AddRow("Footer");
    footer.AddButton("Saving_Close", Hides(dialog));
    footer.AddSpacer();
    Button& remove = footer.AddButton("Tool_Delete", AddDeleteQuestion(screen, panel, outcome)).Named("Delete file");
    // Nothing has been chosen yet, so deleting stays off until the first change of selection.
    remove.SetInteractable(false);
    panel.selectionChanged.Connect([&remove] { remove.SetInteractable(true); });
    footer.AddButton("Old_Add", loads(false));
    footer.AddButton("Designer_Load", loads(true), Emphasis::Accent);
    // Files may have come or gone by hand since the list was made. A missing folder was reported when the scene began.
    return [dialog, outcome, &panel] {
        // Passing true clears a failure left from the last time the dialog was open.
        outcome(true);
        if (IsFolder(panel.saveLoadBuildSystem->savePath)) panel.UpdateUi();
        MarkChosenRow(panel);
        dialog.GetObject().SetActive(true);
    };
}

}  // namespace vorlis
