// A page: a dialog template (its controls by ID, in dialog units) and the handlers of its user
// actions. Pages never include Qt; the same page runs on widgets or on a ControlModel.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "store/record_block.h"
#include "store/type_registry.h"
#include "vocabulary/catalogue.h"

namespace vela {

class CProject;
class MessageSink;
struct PageState;

inline constexpr int kNoId = -1;  // a static label the program never addresses

// One control of a dialog template: everything the control is when the page is built and after
// every reset. Made with the builders below and their modifiers:
//   DropList(1015, 288, 42, 135, 47).From(FromRegistry(RegistryNamed("Trait")))
struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Static;
    std::string_view caption;                  // label, button text, or the initial text of an edit
    int x = 0, y = 0, width = 0, height = 0;   // dialog units
    std::vector<std::string_view> items = {};  // fixed lines of a combo, list box or tab strip
    ListSource source = {};                    // lines the program fills in from a registry
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // a check box or radio button ticked at the start and after a reset
    bool defaultButton = false;
    bool keepOnReset = false;  // a reset leaves the control as it is
    bool resetHides = false;   // a reset only hides the control; its contents stay
    int group = 0;             // radio buttons of one group exclude each other
    std::string_view tip;      // what the field is in the game's terms, shown on hovering
    std::string_view name;     // what messages call the field, where its label says otherwise

    ControlTemplate Items(std::vector<std::string_view> lines) const;
    ControlTemplate From(ListSource lines) const;
    ControlTemplate Text(std::string_view text) const;
    ControlTemplate Hidden() const;
    ControlTemplate Disabled() const;
    ControlTemplate Checked() const;
    ControlTemplate Default() const;
    ControlTemplate KeptOnReset() const;
    // Hidden at the start; a reset hides it again and leaves its contents as they are.
    ControlTemplate HiddenOnReset() const;
    ControlTemplate InGroup(int radioGroup) const;
    ControlTemplate Tip(std::string_view text) const;
    ControlTemplate Named(std::string_view text) const;
};

// Builders: an ID, then the position and size in dialog units.
ControlTemplate Label(std::string_view text, int x, int y, int width, int height);
ControlTemplate StaticText(int id, std::string_view text, int x, int y, int width, int height);
ControlTemplate GroupBox(std::string_view text, int x, int y, int width, int height);
ControlTemplate EditBox(int id, int x, int y, int width, int height);
ControlTemplate FolderEditBox(int id, int x, int y, int width, int height);
ControlTemplate DropList(int id, int x, int y, int width, int height);  // no edit field
ControlTemplate ComboBox(int id, int x, int y, int width, int height);  // with an edit field
ControlTemplate ListBox(int id, int x, int y, int width, int height);
ControlTemplate CheckBox(int id, std::string_view text, int x, int y, int width, int height);
ControlTemplate RadioButton(int id, std::string_view text, int x, int y, int width, int height);
ControlTemplate PushButton(int id, std::string_view text, int x, int y, int width, int height);
ControlTemplate TabStrip(int id, int x, int y, int width, int height);

// A static label of `width` x 8 dialog units in front of an edit or list.
ControlTemplate FieldLabel(std::string_view text, int x, int y, int width = 43);

struct DialogTemplate {
    int resource = 0;            // the dialog resource number
    std::string_view className;  // DLG_JianZhu, ...
    std::string_view caption;    // the window caption (the main window's; pages have none)
    int width = 0, height = 0;   // dialog units
    std::string_view fontName;
    int fontPoints = 8;
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(int id) const;
};

// A page's dialog: 480 x 250 dialog units in "MS Shell Dlg" 8 point, as every page is.
DialogTemplate PageDialog(int resource, std::string_view className,
                          std::vector<ControlTemplate> controls);

// Makes the headless form of a template: every control with an ID, in its initial state.
void BuildControlModel(const DialogTemplate& dialog, ControlModel& model);

// The name a control goes by on its dialog: the name it is given, else the text of the label
// before it, or its own caption (a check box's, say), without a closing colon.
std::string FieldName(const DialogTemplate& dialog, int id);

// Puts every control with an ID back into its template state: the initial text of an edit or
// static text, the template's lines of a combo box the program does not fill from a list source
// and its first line, the initial check, enabled and visible state; list boxes lose their
// lines. Controls marked KeptOnReset stay as they are, those marked HiddenOnReset are only
// hidden; every mark goes.
void ResetToTemplate(const DialogTemplate& dialog, Form& form);

enum class UserAction {
    Click,        // a button, check box or radio button was clicked (its state already changed)
    Select,       // the user picked a line of a combo box, list box or tab strip
    DoubleClick,  // the user double-clicked a line of a list box
};

// What a page may reach beyond its own controls.
class PageContext {
  public:
    virtual ~PageContext() = default;
    virtual CProject* project() = 0;
    virtual Registries& registries() = 0;
    virtual MessageSink& messages() = 0;
    // The modes of the passes over the parameter slots, which both slot pages share.
    ParameterPasses& parameterPasses() { return parameterPasses_; }
    // What the status bar says of the last command, when a page has something to say.
    virtual void SetStatus(std::string /*text*/) {}

  private:
    ParameterPasses parameterPasses_;
};

class Page;
struct PageSpec;

// What a page is made from: its dialog template, the kind of record it edits, its context.
struct PageSetup {
    const DialogTemplate& dialog;
    RecordKind kind;
    const PageSpec& spec;
    PageContext& context;
};

using PageFactory = std::unique_ptr<Page> (*)(const PageSetup& setup);

// A kind's page as the table of kinds names it: the class, its dialog (a PageDialog), and the
// buttons and texts by which the Page base confirms and resets a record of the kind.
struct PageSpec {
    PageFactory make = nullptr;
    int resource = 0;
    std::string_view className;
    // The controls. A combo box that holds a field of the record is filled from the list the
    // kind's description gives for it; the controls state lists for other combos only.
    std::vector<ControlTemplate> (*controls)() = nullptr;
    int confirm = kNoId;  // saves the record once the required texts are filled
    int reset = kNoId;    // puts the page back into its template state
    std::span<const int> required = {};
};

class Page {
  public:
    explicit Page(const PageSetup& setup)
        : dialog_(setup.dialog), kind_(setup.kind), spec_(setup.spec), context_(setup.context) {}
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const DialogTemplate& dialog() const { return dialog_; }
    RecordKind kind() const { return kind_; }
    void Attach(Form& form) { form_ = &form; }
    Form& form() { return *form_; }
    bool attached() const { return form_ != nullptr; }

    // Runs the handler of a user action: a click on the confirm or reset button, else the
    // page's own. Setting controls from code never comes here.
    void OnUserAction(int id, UserAction action, int line);
    // Puts every control back into its template state; pages with state of their own extend it.
    virtual void Reset() { ResetToTemplate(dialog_, *form_); }
    // What the page keeps beside its controls; null for pages that keep nothing.
    virtual PageState* state() { return nullptr; }
    // After a record has been shown: the page brings what depends on its fields in line (which
    // controls are enabled, say).
    virtual void Shown() {}

    // The confirm button: the required texts checked, then whatever the page works out for the
    // save, the record saved, and the step after a save.
    void Confirm();

  protected:
    PageContext& context() { return context_; }
    // A user action on a control other than the confirm and reset buttons.
    virtual void OnPageAction(int /*id*/, UserAction /*action*/, int /*line*/) {}
    // The texts that must be filled before a save: the kind's, unless the page tells by what it
    // shows.
    virtual std::span<const int> RequiredFields() { return spec_.required; }
    // What the page works out for the save from its controls, after the required texts.
    virtual void PrepareSave() {}
    // Whether every one of `ids` holds text. When one does not, it is marked and has the focus,
    // the status bar names it, the page says "请将相关数据填写完整" and nothing more happens.
    bool Filled(std::span<const int> ids);

  private:
    const DialogTemplate& dialog_;
    RecordKind kind_;
    const PageSpec& spec_;
    PageContext& context_;
    Form* form_ = nullptr;
};

template <class P>
std::unique_ptr<Page> MakePage(const PageSetup& setup) {
    return std::make_unique<P>(setup);
}

// The user's own actions on a form, as the user performs them: the control changes, then the
// page's handler runs. Used by the script runner; the widgets do the same through their signals.
void UserClick(Page& page, int id);
void UserSetChecked(Page& page, int id, bool checked);  // clicks only when the state differs
void UserPick(Page& page, int id, int line);
void UserDoubleClick(Page& page, int id, int line);

}  // namespace vela
