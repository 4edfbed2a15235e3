// The controls of one dialog, addressed by their numeric IDs. Text crossing this interface is
// UTF-8. Operations on an ID the dialog does not have do nothing and read as empty.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

// A number that no revision has had before, for telling a changed source from an unchanged one.
std::uint64_t NextRevision();

// The lines of one list that several combo boxes show at once (every building list, say). The
// program rebuilds them once when their source changes; each form shows them without a copy.
class SharedLines {
  public:
    const std::vector<std::string>& lines() const { return lines_; }
    // Changes with every Assign; a form that showed an older revision refreshes its view.
    std::uint64_t revision() const { return revision_; }
    // Tells one list from another for the lifetime of the program, unlike its address.
    std::uint64_t id() const { return id_; }
    void Assign(std::vector<std::string> lines);

  private:
    std::vector<std::string> lines_;
    std::uint64_t revision_ = NextRevision();
    std::uint64_t id_ = NextRevision();
};

enum class ControlKind {
    Static,
    Edit,
    Combo,     // drop-down combo box whose edit field accepts typed text
    DropList,  // drop-down list without an edit field
    ListBox,
    CheckBox,
    Radio,
    Button,
    Group,
    Tab,         // a tab strip; its items are the tab captions, its selection the tab shown
    FolderEdit,  // an edit box with a folder-browse button
};

class Form {
  public:
    virtual ~Form() = default;

    virtual bool has(int id) const = 0;
    virtual std::string text(int id) const = 0;  // edit, static, button, or a combo's edit field
    virtual void setText(int id, std::string_view text) = 0;
    virtual int selection(int id) const = 0;  // combo/list line, -1 = none
    virtual void select(int id, int line) = 0;
    virtual std::vector<std::string> items(int id) const = 0;
    virtual int itemCount(int id) const = 0;
    virtual void clearItems(int id) = 0;
    virtual void addItem(int id, std::string_view text) = 0;
    // Replaces all lines at once; filling thousands of lines one by one is slow on real widgets.
    virtual void setItems(int id, const std::vector<std::string>& lines) = 0;
    // Shows `lines` in a combo box; `lines` must outlive the form or the next call. Adding or
    // removing a line of the combo afterwards gives it a copy of its own.
    virtual void shareLines(int id, const SharedLines& lines) = 0;
    virtual void removeItem(int id, int line) = 0;
    virtual bool checked(int id) const = 0;  // check box or radio button
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool enabled(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual bool visible(int id) const = 0;
    virtual void setVisible(int id, bool visible) = 0;
    // A field that a refusal names stands out until its text changes or the mark is taken off.
    virtual bool marked(int id) const = 0;
    virtual void setMarked(int id, bool marked) = 0;
    virtual void clearMarks() = 0;
    // Gives the control the keyboard focus.
    virtual void setFocus(int id) = 0;
    // What the control's tip says about what it shows now (the type a combo has selected), after
    // what its template says.
    virtual std::string tipDetail(int id) const = 0;
    virtual void setTipDetail(int id, std::string_view detail) = 0;
};

// The headless form: every control is a plain record in memory.
class ControlModel : public Form {
  public:
    struct Control {
        ControlKind kind = ControlKind::Static;
        std::string text;
        std::vector<std::string> items;  // the lines, unless `shared` shows them
        const SharedLines* shared = nullptr;
        int selection = -1;
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        std::string tipDetail;

        const std::vector<std::string>& lines() const { return shared ? shared->lines() : items; }
    };

    void add(int id, ControlKind kind, std::string_view text = {});
    const Control* control(int id) const;
    const std::map<int, Control>& controls() const { return controls_; }
    // Strict, an operation on an ID the form does not have throws std::out_of_range instead of
    // doing nothing: tests use it so that a mistyped ID cannot pass unseen.
    void setStrict(bool strict) { strict_ = strict; }

    bool has(int id) const override;
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    int selection(int id) const override;
    void select(int id, int line) override;
    std::vector<std::string> items(int id) const override;
    int itemCount(int id) const override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    void setItems(int id, const std::vector<std::string>& lines) override;
    void shareLines(int id, const SharedLines& lines) override;
    void removeItem(int id, int line) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    bool enabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    bool visible(int id) const override;
    void setVisible(int id, bool visible) override;
    bool marked(int id) const override;
    void setMarked(int id, bool marked) override;
    void clearMarks() override { marks_.clear(); }
    void setFocus(int id) override;
    std::string tipDetail(int id) const override;
    void setTipDetail(int id, std::string_view detail) override;
    // The control that has the focus; -1 before any has.
    int focus() const { return focus_; }
    const std::set<int>& marks() const { return marks_; }

  private:
    Control* find(int id);
    const Control* find(int id) const;
    std::map<int, Control> controls_;
    std::set<int> marks_;
    int focus_ = -1;
    bool strict_ = false;
};

}  // namespace vela
