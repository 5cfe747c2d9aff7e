/*
 * Adds the Load, Save and Delete dialogs and ties them to one save controller, which does the work
 * and holds the picked save. Each builder returns an action that prepares its dialog and then
 * shows it, and that action becomes the click of the button that opens it. Results come back
 * through the controller's signals: one carries a message for the report lines, the other has the
 * lists repainted and the delete button checked. The dialogs are built once, start out of sight
 * and are reused.
 */
#include "content/scenes/save_dialogs.h"

#include "content/scenes/window_panels.h"
#include "designers/saving/save_panel_controller.h"

namespace vorlis {
namespace {

constexpr float narrowDialog = 560;
/// As wide as the narrowest screen allows.
constexpr float wideDialog = theme::screenRoom.x - 2 * theme::margin;
constexpr float listHeight = 344;
constexpr float footerButtonWidth = 160;
constexpr std::size_t longestName = 60;  ///< characters; with the time added it still fits a file name

/// A line that tells how the last save or load went. It is wiped by the action that this returns.
Ui::Action AddReport(const Ui& parent, SavePanelController& controller) {
    Text* line = parent.AddNote(Verbatim("")).Named("Report").Height(theme::controlHeight);
    // The message is shown exactly as it comes, so any markup characters in it stay plain text.
    line->style.rich = false;
    // The save and load dialogs each have such a line on the same signal, so a message reaches
    // both. That is why the save dialog wipes its line when it opens.
    controller.reported.Connect([line](const std::string& message, bool failed) {
        line->SetText(message);
        line->color = failed ? theme::danger : theme::accent;
    });
    return [line] { line->SetText(""); };
}

/// The row that ends a dialog: the button that closes it, and room up to those that follow.
Ui AddFooter(const Ui& dialog, const Caption& closing) {
    const Ui footer = dialog.AddRow("Footer");
    footer.AddButton(closing, [&object = dialog.GetObject()] { object.SetActive(false); }).Width(footerButtonWidth);
    footer.AddSpacer();
    return footer;
}

Ui::Action AddSaveDialog(const Ui& screen, SavePanelController& controller) {
    const Ui dialog = screen.AddDialog("Designer_Save", narrowDialog).Named("Save dialog");
    InputField* name = controller.InputFieldNameNewBuild = dialog.AddField("Name", "Saving_Name");
    name->characterLimit = longestName;
    // Submitting the field does the same as the Save button. Neither closes the dialog, so the
    // report stays in view.
    name->submitted.Connect([&controller](const std::string&) { controller.SaveBuild(); });
    controller.selectIconeController = &AddIconPicker(dialog);
    const Ui::Action wipeReport = AddReport(dialog, controller);
    AddFooter(dialog, "Saving_Close")
        .AddButton(
            "Designer_Save", [&controller] { controller.SaveBuild(); }, Emphasis::Accent)
        .Named("Confirm")
        .Width(footerButtonWidth);
    // The field takes the focus last, once the dialog that holds it is active.
    return [dialog, name, wipeReport] {
        wipeReport();
        dialog.GetObject().SetActive(true);
        name->Focus();
    };
}

Ui::Action AddDeleteDialog(const Ui& screen, SavePanelController& controller) {
    const Ui dialog = screen.AddDialog("Tool_Delete", narrowDialog).Named("Delete dialog").Spacing(theme::margin);
    controller.textDestroyInfo = dialog.AddParagraph("Question");
    controller.textDestroyInfo->style.rich = false;
    const auto confirm = [dialog, &controller] {
        controller.DeleteSelectBuild();
        dialog.GetObject().SetActive(false);
    };
    AddFooter(dialog, "Saving_Keep")
        .AddButton("Tool_Delete", confirm, Emphasis::Danger)
        .Named("Confirm")
        .Width(footerButtonWidth);
    // The question is updated before the dialog appears, so it speaks of the save picked now and
    // not of an earlier one.
    return [dialog, &controller] {
        controller.UpdateDeleteInfo();
        dialog.GetObject().SetActive(true);
    };
}

// Dresses one row of a save list. The button's label is its first child, and the repainting in
// AddSaveList relies on that and on the image on the row itself, so the two must change together.
void SaveRow(Object& object) {
    Ui(object).AsButton(Verbatim(""));
    TextStyle& style = object.Child(0).Require<Text>().style;
    style.rich = false;
    style.font = Font::Regular;
    style.horizontal = HorizontalAlign::Left;
}

Object* AddSaveList(const Ui& parent, const Caption& heading, SavePanelController& controller) {
    const Ui column = parent.AddColumn(heading.text).Grow();
    column.AddNote(heading).Named("Heading");
    Object* rows = &column.AddScroll("Saves").Height(listHeight).Content();
    // Repaints the whole list, so the row picked before loses its accent without anyone having to
    // remember it. A row is matched by its object name, which must therefore equal the build's
    // name.
    controller.listChanged.Connect([rows, &controller] {
        for (const auto& row : rows->Children()) {
            const bool picked = row->name == controller.SelectedBuild();
            row->Require<Image>().color = picked ? theme::accent : theme::raised;
            row->Child(0).Require<Text>().color = picked ? theme::panel : theme::text;
        }
    });
    return rows;
}

void AddLoadModes(const Ui& column, const Caption& heading, const std::vector<LoadMode>& modes, Object& dialog) {
    column.AddNote(heading);
    for (const LoadMode& mode : modes) {
        // True only while the heading is the column's sole child, which is the case for the first
        // mode that replaces. The second finds two children. The insert modes share the column and
        // come after a spacer and another heading, so none of them is accented.
        const bool usual = column.Content().Children().size() == 1;
        // The function is copied out of the mode, because the button outlives the caller's list. A
        // load that reports false leaves the dialog open, so the user can pick again.
        const auto load = [&dialog, load = mode.load] {
            if (load()) dialog.SetActive(false);
        };
        column.AddButton(mode.caption, load, usual ? Emphasis::Accent : Emphasis::Normal);
    }
}

Ui::Action AddLoadDialog(const Ui& screen, SavePanelController& controller, const std::vector<LoadMode>& replacing,
                         const std::vector<LoadMode>& inserting) {
    const Ui dialog = screen.AddDialog("Designer_Load", wideDialog).Named("Load dialog");
    const Ui columns = dialog.AddRow("Columns").Spacing(theme::margin).Align(0);
    controller.templateUiItem = SaveRow;
    controller.spawnTrans = AddSaveList(columns, "Saving_Yours", controller);
    controller.shippedSpawnTrans = AddSaveList(columns, "Saving_Shipped", controller);

    const Ui modes = columns.AddColumn("Modes").Grow();
    AddLoadModes(modes, "Saving_Replace", replacing, dialog.GetObject());
    modes.AddSpacer();
    AddLoadModes(modes, "Saving_Insert", inserting, dialog.GetObject());

    const Ui::Action wipeReport = AddReport(dialog, controller);
    Button* remove = AddFooter(dialog, "Saving_Close").AddButton("Saving_Delete", AddDeleteDialog(screen, controller));
    // Runs on each change to the list: the delete button follows what the controller allows for
    // the current pick, and a report about an earlier action is cleared.
    controller.listChanged.Connect([remove, wipeReport, &controller] {
        remove->SetInteractable(controller.CanDeleteSelectBuild());
        wipeReport();
    });
    // The lists are refreshed on opening, so saves made since the last time are there.
    return [dialog, &controller] {
        controller.UpdateView();
        dialog.GetObject().SetActive(true);
    };
}

}  // namespace

void AddSaveDialogs(const DesignerFrame& frame, SavePanelController& controller, const std::vector<LoadMode>& replacing,
                    const std::vector<LoadMode>& inserting) {
    frame.fileTools.AddButton("Designer_Load", AddLoadDialog(frame.dialogs, controller, replacing, inserting));
    frame.fileTools.AddButton("Designer_Save", AddSaveDialog(frame.dialogs, controller));
    controller.GetScene().unloading.Connect(controller, &SavePanelController::AutoSave);
}

}  // namespace vorlis
