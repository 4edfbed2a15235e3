// The controls of one dialog, addressed by their numeric IDs. Text crossing this interface is
// UTF-8. Operations on an ID the dialog does not have do nothing and read as empty.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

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
    virtual void removeItem(int id, int line) = 0;
    virtual bool checked(int id) const = 0;  // check box or radio button
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool enabled(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual bool visible(int id) const = 0;
    virtual void setVisible(int id, bool visible) = 0;
};

// The headless form: every control is a plain record in memory.
class ControlModel : public Form {
  public:
    struct Control {
        ControlKind kind = ControlKind::Static;
        std::string text;
        std::vector<std::string> items;
        int selection = -1;
        bool checked = false;
        bool enabled = true;
        bool visible = true;
    };

    void add(int id, ControlKind kind, std::string_view text = {});
    const Control* control(int id) const;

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
    void removeItem(int id, int line) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    bool enabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    bool visible(int id) const override;
    void setVisible(int id, bool visible) override;

  private:
    Control* find(int id);
    std::map<int, Control> controls_;
};

}  // namespace vela
