// The generic builder on real widgets: user actions reach the page, the program's own changes
// never do, and the widgets read and write exactly as the headless form does.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "editor/kinds.h"
#include "editor/qt/bundled_rules.h"
#include "editor/qt/problems_window.h"
#include "editor/qt/template_widget.h"
#include "editor/qt/vela_window.h"
#include "platform/messages.h"
#include "store/type_registry.h"
#include "tests/support/reference_sql.h"

namespace vela {
namespace {

using K = ControlKind;

// Built once as a function-local static, so every fixture, the headless model and DescribeAll read
// the same template; radios 13 and 14 share group 1 while 15 is alone in group 2, which the click
// cases depend on.
const DialogTemplate& TestDialog() {
    static const DialogTemplate dialog = {
        .resource = 900,
        .className = "DLG_Test",
        .caption = "测试",
        .width = 200,
        .height = 130,
        .fontName = "MS Shell Dlg",
        .fontPoints = 8,
        .controls =
            {
                GroupBox("组", 2, 2, 196, 124),
                Label("标签：", 5, 5, 40, 8),
                PushButton(10, "确  定", 5, 110, 50, 14).Default(),
                CheckBox(11, "食物", 5, 20, 40, 10),
                EditBox(12, 50, 18, 40, 14)
                    .Text("1")
                    .Disabled()
                    .Tip("每回合的食物。\n写入某表的某列。"),
                RadioButton(13, "甲", 5, 40, 30, 10).InGroup(1),
                RadioButton(14, "乙", 40, 40, 30, 10).InGroup(1),
                RadioButton(15, "丙", 75, 40, 30, 10).InGroup(2),
                ComboBox(20, 110, 5, 80, 60).Items({"一", "二", "三"}).Tip("可输入的列表"),
                DropList(21, 110, 22, 80, 60).Items({"甲", "乙", "丙"}),
                ListBox(22, 110, 40, 80, 50).Items({"a", "b", "c"}),
                TabStrip(23, 5, 55, 100, 30).Items({"页一", "页二", "页三"}),
                FolderEditBox(24, 5, 92, 100, 11),
                Label("隐藏", 60, 110, 40, 8).Hidden(),
            },
    };
    return dialog;
}

// Lines shown by two combos of the test dialog at once.
SharedLines& SharedFixture() {
    // Static, so the lines outlive any form that shares them; the steps call Assign on this one
    // object rather than making new lines.
    static SharedLines lines;
    return lines;
}

// One handler call as RecordingPage saw it; the defaulted == compares all four fields.
struct Call {
    int id;
    UserAction action;
    int line;
    bool checkedThen;  // the control's checked state when its handler ran
    bool operator==(const Call&) const = default;
};

// Calls compare as text, so that a failure shows both sides.
QString Show(const std::vector<Call>& calls) {
    QString text;
    // Each call becomes id:action:line:checked, so a click on 11 that left it checked reads
    // "11:A:-1:1 ", where A is the action's integer value.
    for (const Call& c : calls)
        text += QString::number(c.id) + ":" + QString::number(static_cast<int>(c.action)) + ":" +
                QString::number(c.line) + ":" + QString::number(c.checkedThen) + " ";
    return text;
}

// Gives a page a null project plus registries and a recording message sink of its own, which is
// enough for pages that are built without a project folder.
class FakeContext : public PageContext {
  public:
    CProject* project() override { return nullptr; }
    Registries& registries() override { return registries_; }
    MessageSink& messages() override { return messages_; }

  private:
    Registries registries_;
    RecordingMessageSink messages_;
};

// A page of no kind: every action reaches its own handler.
const PageSpec kRecordingSpec{};

// Records each action that reaches OnPageAction instead of acting on it, so the tests compare what
// arrived and in what order.
class RecordingPage : public Page {
  public:
    RecordingPage(const DialogTemplate& dialog, PageContext& context)
        : Page({dialog, RecordKind{}, kRecordingSpec, context}) {}

    std::vector<Call> calls;

  protected:
    void OnPageAction(int id, UserAction action, int line) override {
        // The checked state is read from the form at the moment the handler runs, which shows
        // whether the widget had already changed when the handler was called.
        calls.push_back({id, action, line, form().checked(id)});
    }
};

// A page on real widgets, wired as the main window wires its pages.
struct Fixture {
    // Members are built in declaration order (context, then page, then widget), so the page gets a
    // constructed context and the widget's callback finds the page ready.
    explicit Fixture(const DialogTemplate& dialog)
        : page(dialog, context), widget(dialog, [this](int id, UserAction action, int line) {
              page.OnUserAction(id, action, line);
          }) {
        // Points the page at the widget's form, so the page's handlers read and write the real
        // widgets.
        page.Attach(widget.form());
    }
    void Show() {
        widget.show();
        // Mouse clicks need a mapped window with real geometry, so each test waits until the
        // widget is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    std::vector<Call>& calls() { return page.calls; }
    Form& form() { return widget.form(); }

    FakeContext context;
    RecordingPage page;
    TemplateWidget widget;
};

// Puts every readable property of one id on one line, so that two forms compare as one string and
// a mismatch names both the step and the control.
QString Describe(const Form& form, int id) {
    QString items;
    for (const std::string& item : form.items(id)) items += QString::fromStdString(item) + "|";
    return QString::number(id) + " text=" + QString::fromStdString(form.text(id)) +
           " sel=" + QString::number(form.selection(id)) + " items=" + items +
           " checked=" + QString::number(form.checked(id)) +
           " enabled=" + QString::number(form.enabled(id)) +
           " visible=" + QString::number(form.visible(id));
}

QString DescribeAll(const Form& form, const QString& step) {
    QString all = step + "\n";
    for (const ControlTemplate& c : TestDialog().controls)
        if (c.id != kNoId) all += Describe(form, c.id) + "\n";
    // Id 999 belongs to no control, so both forms must also agree on what an unknown id reads as.
    return all + Describe(form, 999);
}

// The user picks `line` the way the control offers it: from the opened list, on the row, on
// the tab.
void UserPicks(QWidget* control, int line) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Opening the popup and clicking a row goes through the same path a user's pick does,
        // rather than setting the index from the program.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect row = view->visualRect(view->model()->index(line, 0));
        // The click lands at the horizontal middle of the viewport and the vertical centre of the
        // row, which stays inside the row whatever its width.
        const QPoint at(view->viewport()->width() / 2, row.center().y());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // The popup closes after the pick, and QTRY_VERIFY polls until it has, so later checks see
        // the settled state.
        QTRY_VERIFY(!view->isVisible());
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QRect row = list->visualItemRect(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(line).center());
    }
}

// Where the widget shows the selection, independent of the form reading it.
int ShownLine(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    if (auto* bar = qobject_cast<QTabBar*>(control)) return bar->currentIndex();
    // -2 marks a widget of no known kind, kept apart from -1, which a list returns when nothing is
    // selected.
    return -2;
}

// Clicks 6 pixels from the left edge at half height, where the indicator of a check box or radio
// sits.
void ClickButton(QWidget* button) {
    // On the box or the dot, where a click toggles every kind of button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace

// The program's main window on a project folder of its own, not yet initialised.
struct MainWindow {
    // QTemporaryDir deletes its folder when MainWindow is destroyed, so each test gets a fresh
    // project location.
    QTemporaryDir folder;
    RecordingMessageSink messages;
    std::string sql = testing::ReferenceSql();
    // dlg must come after folder and sql, since its data path is read from folder.path() here and
    // its factory reads sql when called; window comes last because it takes dlg.
    CVelaDlg dlg{messages,
                 [this](std::string& error) -> std::unique_ptr<ReferenceDatabase> {
                     return SqliteReference::FromSql(sql, error);
                 },
                 std::filesystem::path(folder.path().toStdString()) / "vela.dat"};
    VelaWindow window{dlg};
};

// QtTest runs each private slot as a separate test function.
class BuilderTest : public QObject {
    Q_OBJECT

  private slots:
    void clicksReachTheHandlerAfterTheControlChanged();
    void linesMapToFormPositionsBothWays();
    void typedOverComboReportsNoSelection();
    void formMatchesHeadlessModelAndRunsNoHandler();
    void yieldBoxesEnableTheirEdits();
    void layoutScalesWithTheWidget();
    void mainWindowForwardsTabsDropsAndEsc();
    void pagesTakeTheirStateOverWhenFirstShown();
    void tipsShowAsToolTips();
    void tipDetailsFollowTheTypeIntoTheWidgets();
    void escAndTheCloseBoxAskWhileThePageHasChanges();
    void theGameRulesAreBuiltIn();
    void theCheckListsProblemsThatOpenTheirRecord();
};

void BuilderTest::clicksReachTheHandlerAfterTheControlChanged() {
    Fixture f(TestDialog());
    f.Show();
    struct Case {
        int id;
        std::vector<std::pair<int, bool>> checkedAfter;
    };
    const std::vector<Case> cases = {
        {10, {}},
        {11, {{11, true}}},
        {11, {{11, false}}},
        {13, {{13, true}, {14, false}, {15, false}}},
        {15, {{13, true}, {15, true}}},  // another group leaves group 1 alone
        {14, {{13, false}, {14, true}, {15, true}}},
        {14, {{14, true}}},  // a click on the checked radio keeps it checked
    };
    // The cases run in sequence on one fixture, so state carries over. After 13 is checked, a
    // click on 15 in group 2 leaves 13 checked; a click on 14 then unchecks 13 while 15 stays
    // checked.
    for (const Case& c : cases) {
        f.calls().clear();
        ClickButton(f.widget.control(c.id));
        // The expected checked state is the clicked control's own entry in checkedAfter, or false
        // when it has none, as for push button 10.
        bool checked = false;
        for (const auto& [id, expected] : c.checkedAfter)
            if (id == c.id) checked = expected;
        // Each click must give exactly one Click, with line -1, to the clicked id.
        QCOMPARE(Show(f.calls()), Show({{c.id, UserAction::Click, -1, checked}}));
        for (const auto& [id, expected] : c.checkedAfter) QCOMPARE(f.form().checked(id), expected);
    }

    // Enter presses the default button while it can be pressed.
    f.calls().clear();
    // Return sent to edit 12 must give a single Click on 10, the template's Default() button.
    QTest::keyClick(f.widget.control(12), Qt::Key_Return);
    QCOMPARE(Show(f.calls()), Show({{10, UserAction::Click, -1, false}}));
    // Once 10 is disabled through the form, Return on the widget must give no call at all.
    f.form().setEnabled(10, false);
    f.calls().clear();
    QTest::keyClick(&f.widget, Qt::Key_Return);
    QVERIFY(f.calls().empty());
}

void BuilderTest::linesMapToFormPositionsBothWays() {
    Fixture f(TestDialog());
    f.Show();
    const std::vector<std::string> lines = {"零", "一", "二", "三", "四"};
    for (int id : {20, 21, 22, 23}) {
        QWidget* control = f.widget.control(id);
        if (id != 23) f.form().setItems(id, lines);
        // ShownLine reads Qt's own state, so this checks that a select made by the program reaches
        // the widget.
        f.form().select(id, 2);
        QCOMPARE(ShownLine(control), 2);

        f.calls().clear();
        UserPicks(control, 1);
        // A user pick gives exactly one Select, carrying the picked line.
        QCOMPARE(Show(f.calls()), Show({{id, UserAction::Select, 1, false}}));
        QCOMPARE(f.form().selection(id), 1);
        if (id == 20 || id == 21)
            QCOMPARE(QString::fromStdString(f.form().text(id)), QString("一"));
    }

    // A double click arrives as press, release, double click, release.
    auto* list = static_cast<QListWidget*>(f.widget.control(22));
    const QPoint row3 = list->visualItemRect(list->item(3)).center();
    f.calls().clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row3);
    // The first press selects row 3, and the double click adds one DoubleClick with no second
    // Select.
    QCOMPARE(Show(f.calls()),
             Show({{22, UserAction::Select, 3, false}, {22, UserAction::DoubleClick, 3, false}}));
    QCOMPARE(f.form().selection(22), 3);

    // A click on the line already selected is a pick as well.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.calls().clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row3);
    QCOMPARE(Show(f.calls()), Show({{22, UserAction::Select, 3, false}}));
}

void BuilderTest::typedOverComboReportsNoSelection() {
    Fixture f(TestDialog());
    f.Show();
    QLineEdit* edit = static_cast<QComboBox*>(f.widget.control(20))->lineEdit();
    f.form().setItems(20, {"one", "two", "three"});
    struct Case {
        QString typed;
        int selection;
    };
    // Line 1 stays selected underneath; only text naming it reports it.
    const Case cases[] = {{"mine", -1}, {"three", -1}, {"two", 1}};
    for (const Case& c : cases) {
        f.form().select(20, 1);
        // selectAll makes the typed keys replace the previous case's text.
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QCOMPARE(QString::fromStdString(f.form().text(20)), c.typed);
        QCOMPARE(f.form().selection(20), c.selection);
    }
    // Neither selecting from the program nor typing into the combo's field reached the handler.
    QVERIFY(f.calls().empty());
    // A long pasted text is kept whole, in a combo's edit field as in an edit.
    const QString longText(40000, QLatin1Char('x'));
    // A QLineEdit's default maxLength is 32767, so 40000 characters show that the builder raises
    // that limit.
    edit->setText(longText);
    QCOMPARE(f.form().text(20).size(), std::size_t{40000});
    auto* plain = qobject_cast<QLineEdit*>(f.widget.control(12));
    QVERIFY(plain);
    plain->setText(longText);
    QCOMPARE(f.form().text(12).size(), std::size_t{40000});
}

void BuilderTest::formMatchesHeadlessModelAndRunsNoHandler() {
    Fixture f(TestDialog());
    f.Show();
    // The ControlModel built from the same template serves as the headless form. Each step applies
    // the same lambda to both forms, and their descriptions must match after every step.
    ControlModel model;
    BuildControlModel(TestDialog(), model);

    struct Step {
        QString name;
        std::function<void(Form&)> apply;
    };
    const std::vector<Step> steps = {
        {"initial", [](Form&) {}},
        {"fill combo",
         [](Form& m) {
             m.setItems(20, {"零", "一", "二"});
         }},
        {"select combo", [](Form& m) { m.select(20, 2); }},
        {"type over combo", [](Form& m) { m.setText(20, "自填"); }},
        {"type a line's text", [](Form& m) { m.setText(20, "一"); }},
        {"select past the end", [](Form& m) { m.select(20, 7); }},
        {"add to typed combo",
         [](Form& m) {
             m.setText(20, "留");
             m.addItem(20, "三");
         }},
        {"select again", [](Form& m) { m.select(20, 2); }},
        {"remove line above", [](Form& m) { m.removeItem(20, 0); }},
        {"remove selected line", [](Form& m) { m.removeItem(20, 1); }},
        {"clear combo", [](Form& m) { m.clearItems(20); }},
        {"add to empty combo", [](Form& m) { m.addItem(20, "独"); }},
        {"fill drop list",
         [](Form& m) {
             m.setItems(21, {"无", "甲", "乙"});
         }},
        {"add to empty list",
         [](Form& m) {
             m.setItems(21, {});
             m.addItem(21, "唯一");
         }},
        {"pick drop list",
         [](Form& m) {
             m.setItems(21, {"无", "甲", "乙"});
             m.select(21, 2);
         }},
        {"drop list loses line above", [](Form& m) { m.removeItem(21, 0); }},
        {"drop list unselected", [](Form& m) { m.select(21, -1); }},
        {"fill list box",
         [](Form& m) {
             m.setItems(22, {"a", "b", "c", "d"});
         }},
        {"select list line", [](Form& m) { m.select(22, 2); }},
        {"add to list", [](Form& m) { m.addItem(22, "e"); }},
        {"list loses line above", [](Form& m) { m.removeItem(22, 0); }},
        {"list loses selected line", [](Form& m) { m.removeItem(22, 1); }},
        {"remove out of range",
         [](Form& m) {
             m.removeItem(22, 9);
             m.removeItem(21, -1);
         }},
        {"share lines",
         [](Form& m) {
             // Assign replaces the shared lines, and each combo is then shared again, so both show
             // the new list.
             SharedFixture().Assign({"无", "甲", "乙"});
             m.shareLines(20, SharedFixture());
             m.shareLines(21, SharedFixture());
         }},
        {"pick shared line", [](Form& m) { m.select(21, 2); }},
        {"shared lines change",
         [](Form& m) {
             SharedFixture().Assign({"无", "甲", "乙", "丙"});
             m.shareLines(20, SharedFixture());
             m.shareLines(21, SharedFixture());
             m.select(20, 3);
         }},
        {"own copy of shared lines", [](Form& m) { m.addItem(21, "自己的"); }},
        {"remove from shared lines", [](Form& m) { m.removeItem(20, 0); }},
        {"pick tab", [](Form& m) { m.select(23, 2); }},
        {"check boxes and radios",
         [](Form& m) {
             m.setChecked(11, true);
             m.setChecked(13, true);
             m.setChecked(14, true);
         }},
        {"uncheck radio", [](Form& m) { m.setChecked(13, false); }},
        {"texts",
         [](Form& m) {
             m.setText(12, "5");
             m.setText(10, "保存");
             m.setText(24, "/tmp/模组 根");
             m.setText(25, "说明");
             m.setText(22, "列表");
         }},
        {"enable and show",
         [](Form& m) {
             m.setEnabled(12, true);
             m.setVisible(25, true);
         }},
        {"disable and hide",
         [](Form& m) {
             m.setEnabled(24, false);
             m.setVisible(21, false);
         }},
        {"unknown ID",
         [](Form& m) {
             // Every call on an id with no control must leave both forms unchanged and must not
             // fail.
             m.setText(999, "x");
             m.select(999, 1);
             m.setItems(999, {"x"});
             m.addItem(999, "y");
             m.removeItem(999, 0);
             m.setChecked(999, true);
             m.setEnabled(999, false);
         }},
    };
    for (const Step& step : steps) {
        step.apply(f.form());
        step.apply(model);
        QCOMPARE(DescribeAll(f.form(), step.name), DescribeAll(model, step.name));
    }
    // None of these program-side changes, select and setChecked included, may reach the page
    // handler.
    QVERIFY(f.calls().empty());
}

void BuilderTest::yieldBoxesEnableTheirEdits() {
    FakeContext context;
    // Builds the real page for the "建筑" kind on a context whose project is null.
    std::unique_ptr<Page> page = CreatePage(KindOf("建筑"), context);
    Page& building = *page;
    TemplateWidget widget(building.dialog(), [&building](int id, UserAction action, int line) {
        building.OnUserAction(id, action, line);
    });
    building.Attach(widget.form());
    // Attach comes before Reset, so the state Reset writes lands in the widget's form.
    building.Reset();
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // Each pair is a check box and the edit it governs.
    const std::pair<int, int> boxes[] = {{1022, 1024}, {1027, 1028}, {1029, 1030},
                                         {1031, 1032}, {1033, 1034}, {1035, 1036}};
    // Checking a box enables its edit and fills it with "1", and unchecking disables it again, one
    // pair at a time.
    for (const auto& [box, edit] : boxes) {
        QVERIFY(!widget.form().enabled(edit));
        ClickButton(widget.control(box));
        QVERIFY(widget.form().checked(box));
        QVERIFY(widget.control(edit)->isEnabled());
        QCOMPARE(QString::fromStdString(widget.form().text(edit)), QString("1"));
        ClickButton(widget.control(box));
        QVERIFY(!widget.control(edit)->isEnabled());
    }
}

void BuilderTest::layoutScalesWithTheWidget() {
    // Inside a shown parent a resize is laid out at once.
    QWidget host;
    // host owns the widget through the parent pointer and deletes it; the callback is empty
    // because no page is attached.
    auto* widget = new TemplateWidget(TestDialog(), {}, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QSize full = widget->templateSize();
    struct Case {
        QSize size;
        double scale;
        QPoint offset;
    };
    // Double the size gives scale 2 and no offset. Triple the width keeps scale 1.0, bound by the
    // height, and centres the controls: the offset is (3w - w) / 2 = w. A quarter of the size is
    // held at kMinScale.
    const Case cases[] = {
        {full * 2, 2.0, {}},
        {QSize(full.width() * 3, full.height()), 1.0, {full.width(), 0}},  // centred
        {full / 4, TemplateWidget::kMinScale, {}},                         // never below
    };
    for (const Case& c : cases) {
        widget->resize(c.size);
        QCOMPARE(widget->scale(), c.scale);
        for (int id : {10, 11, 12, 22}) {
            // Each control's geometry is its template rectangle at the case's scale, shifted by
            // the centring offset.
            const QRect expected = widget->controlRect(*TestDialog().Find(id), c.scale);
            QCOMPARE(widget->control(id)->geometry(), expected.translated(c.offset));
        }
        // The browse button sits inside the folder edit's rectangle, at its right end.
        const QRect folder =
            widget->controlRect(*TestDialog().Find(24), c.scale).translated(c.offset);
        const QRect edit = widget->control(24)->geometry();
        const QRect browse = widget->browseButton(24)->geometry();
        // Together, the edit and the browse button cover exactly the folder control's rectangle.
        QCOMPARE(edit.united(browse), folder);
        QCOMPARE(browse.right(), folder.right());
        QVERIFY(browse.width() > 0 && edit.width() > browse.width());
    }
    // A combo's template height is its dropped list; the closed box is one line high.
    QVERIFY(widget->control(20)->height() < widget->control(22)->height());
}

// A page is headless until it is first shown; its widgets then show what its form held.
void BuilderTest::pagesTakeTheirStateOverWhenFirstShown() {
    MainWindow main;
    QVERIFY(main.folder.isValid());
    CVelaDlg& dlg = main.dlg;
    VelaWindow& window = main.window;
    // After Initialize the pages exist headless; no page widget is built until pageWidget asks for
    // one.
    QCOMPARE(dlg.Initialize(), 0);
    Form& page = dlg.page(0).form();
    page.setText(1006, "Harbor2");
    page.select(1025, 2);  // a line of the shared building list
    page.select(1010, 4);
    // UserClick acts as the user on box 1022, so the page's own handler runs and enables edit
    // 1024, a state the widgets must then show.
    UserClick(dlg.page(0), 1022);
    page.setText(1024, "3");
    page.setVisible(1038, true);
    const std::vector<std::string> buildings = page.items(1025);

    // Asking for the widget builds it and copies in what the page's form held.
    TemplateWidget& widgets = window.pageWidget(0);
    QCOMPARE(static_cast<QLineEdit*>(widgets.control(1006))->text(), QString("Harbor2"));
    QCOMPARE(static_cast<QComboBox*>(widgets.control(1025))->currentIndex(), 2);
    QCOMPARE(static_cast<QComboBox*>(widgets.control(1010))->currentIndex(), 4);
    QVERIFY(static_cast<QCheckBox*>(widgets.control(1022))->isChecked());
    QVERIFY(widgets.control(1024)->isEnabled());
    QVERIFY(widgets.control(1038)->isVisibleTo(&widgets));
    // From now on the page's form is the widgets'.
    QCOMPARE(page.items(1025), buildings);
    QCOMPARE(page.text(1024), std::string("3"));
    page.setText(1007, "港口");
    QCOMPARE(QString::fromStdString(widgets.form().text(1007)), QString("港口"));
    // A second request returns the same widget instead of building another.
    QCOMPARE(&window.pageWidget(0), &widgets);
}

void BuilderTest::tipsShowAsToolTips() {
    Fixture f(TestDialog());
    const std::pair<int, QString> cases[] = {
        {12, "每回合的食物。\n写入某表的某列。"},  // disabled, still explained
        {20, "可输入的列表"},
        {11, ""},  // no tip, no tooltip
    };
    // No Show is needed, since tooltips are read straight after the widget is built.
    for (const auto& [id, tip] : cases) QCOMPARE(f.widget.control(id)->toolTip(), tip);
}

// What a type combo's tip says of the type selected is kept before the page's widgets exist and
// follows it into them, after the template's tip.
void BuilderTest::tipDetailsFollowTheTypeIntoTheWidgets() {
    MainWindow main;
    QVERIFY(main.folder.isValid());
    CVelaDlg& dlg = main.dlg;
    QCOMPARE(dlg.Initialize(), 0);
    Form& page = dlg.page(12).form();
    UserPick(dlg.page(12), 1013, 1);
    const std::string detail = page.tipDetail(1013);
    QVERIFY(!detail.empty());

    TemplateWidget& widgets = main.window.pageWidget(12);
    const QString tip = widgets.control(1013)->toolTip();
    QVERIFY(tip.startsWith("条件的类型"));
    // The tooltip is the template's tip, then a blank line, then the detail.
    QVERIFY(tip.endsWith("\n\n" + QString::fromStdString(detail)));
    UserPick(dlg.page(12), 1013, 0);
    QVERIFY(
        widgets.control(1013)->toolTip().endsWith(QString::fromStdString(page.tipDetail(1013))));
    QCOMPARE(page.tipDetail(1013) == detail, false);
}

void BuilderTest::mainWindowForwardsTabsDropsAndEsc() {
    MainWindow main;
    QVERIFY(main.folder.isValid());
    CVelaDlg& dlg = main.dlg;
    VelaWindow& window = main.window;
    QCOMPARE(dlg.Initialize(), 0);
    window.resize(2400, 1600);  // every tab in view
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.shownPage(), 0);

    auto* bar = static_cast<QTabBar*>(window.control(kTabStrip));
    QVERIFY(bar->rect().contains(bar->tabRect(12)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(12).center());
    QCOMPARE(window.shownPage(), 12);
    QCOMPARE(dlg.currentPage(), 12);
    // The tab click reaches the dialog, and the window's own form reports tab 12.
    QCOMPARE(window.form().selection(kTabStrip), 12);

    // A dropped path is taken whole, however long.
    const QString path = "/tmp/" + QString(300, QChar('d')) + "/模组";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // With text offered as well, an edit would take the drop itself; the drop must still reach the
    // window.
    data.setText(path);  // as file managers offer it, which an edit would take
    // Over an edit, which leaves the drop to the window.
    QWidget* over = window.control(kEditAuthor);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(over, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(over, &drop);
    // The drag enters over the author edit, yet the full path, with its 300-character folder,
    // lands in the mod root edit.
    QCOMPARE(QString::fromStdString(window.form().text(kEditModRoot)), path);

    // Esc with no unsaved change finishes with exit code 0 and hides the window without asking.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(dlg.finished());
    QCOMPARE(dlg.exitCode(), 0);
    QVERIFY(!window.isVisible());
}

void BuilderTest::escAndTheCloseBoxAskWhileThePageHasChanges() {
    MainWindow main;
    QVERIFY(main.folder.isValid());
    CVelaDlg& dlg = main.dlg;
    VelaWindow& window = main.window;
    RecordingMessageSink& messages = main.messages;
    QCOMPARE(dlg.Initialize(), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TemplateWidget& page = window.pageWidget(0);
    // Typing into field 1006 of page 0 gives the page a change that could be lost.
    static_cast<QLineEdit*>(page.control(1006))->setText("Hall");
    // A field marked by a refusal stands out until the user types into it.
    Form& form = page.form();
    form.setMarked(1007, true);
    QVERIFY(form.marked(1007));
    QVERIFY(!page.control(1007)->styleSheet().isEmpty());
    QTest::keyClicks(page.control(1007), "x");
    QVERIFY(!form.marked(1007));
    QVERIFY(page.control(1007)->styleSheet().isEmpty());

    // answers supplies the reply to the next question, and false keeps the window open.
    messages.answers = {false};
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(messages.questions.size(), std::size_t{1});
    QVERIFY(!dlg.finished());
    QVERIFY(window.isVisible());

    // Esc in an open list closes the list, nothing more.
    auto* combo = static_cast<QComboBox*>(page.control(1010));
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // Esc inside the popup is taken by the list, so no second question is asked.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(messages.questions.size(), std::size_t{1});
    QVERIFY(window.isVisible());

    messages.answers = {false};
    // close() returns false when the answer is no, and the typed text remains.
    QVERIFY(!window.close());
    QCOMPARE(messages.questions.size(), std::size_t{2});
    QVERIFY(window.isVisible());
    QCOMPARE(static_cast<QLineEdit*>(page.control(1006))->text(), QString("Hall"));

    QTest::keyClick(&window, Qt::Key_Escape);  // answered yes
    QVERIFY(dlg.finished());
    QVERIFY(!window.isVisible());
}

// The check before generating reads the rules from the program itself, as the data file is.
void BuilderTest::theGameRulesAreBuiltIn() {
    std::string error;
    const std::optional<GameRules> rules = LoadBundledGameRules(error);
    QVERIFY2(rules.has_value(), error.c_str());
    // Expects the bundled rules to hold a gameplay database with a Buildings table.
    QVERIFY(rules->FindDatabase("gameplay")->FindTable("Buildings") != nullptr);
}

// "检  查" beside "生  成" opens the list; a double-click on a line shows its record with the
// focus on the field at fault.
void BuilderTest::theCheckListsProblemsThatOpenTheirRecord() {
    MainWindow main;
    QVERIFY(main.folder.isValid());
    CVelaDlg& dlg = main.dlg;
    VelaWindow& window = main.window;
    // The rules are set before Initialize so the check has them; the factory returns null when
    // loading fails.
    dlg.UseRules([](std::string& error) -> std::shared_ptr<const GameRules> {
        std::optional<GameRules> rules = LoadBundledGameRules(error);
        return rules ? std::make_shared<const GameRules>(std::move(*rules)) : nullptr;
    });
    QCOMPARE(dlg.Initialize(), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* check = window.control(kButtonCheck);
    QWidget* generate = window.control(kButtonGenerate);
    // Check sits on Generate's row, to its left, with a gap smaller than half of Check's width.
    QCOMPARE(check->y(), generate->y());
    QVERIFY(check->geometry().right() < generate->x());
    QVERIFY(generate->x() - check->geometry().right() < check->width() / 2);

    // The same names are filled in twice and 1001 is clicked each time, leaving a duplicate for
    // the check to report.
    for (int i = 0; i < 2; ++i) {
        Form& page = window.pageWidget(0).form();
        page.setText(1006, "Dup");
        page.setText(1007, "重复");
        page.setText(1008, "描述");
        dlg.page(0).OnUserAction(1001, UserAction::Click, -1);
    }
    QVERIFY(check->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    ProblemsWindow* problems = window.problemsWindow();
    QVERIFY(problems != nullptr);
    QTRY_VERIFY(problems->isVisible());
    QTreeWidget* list = problems->list();
    // The list holds one row per entry of dlg.problems().
    QCOMPARE(list->topLevelItemCount(), static_cast<int>(dlg.problems().size()));
    QVERIFY(list->topLevelItemCount() > 0);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("错误"));
    QVERIFY(problems->summary().startsWith(QStringLiteral("发现 ")));
    QVERIFY(window.statusText().contains(QStringLiteral("检查完毕")));

    QTreeWidgetItem* first = list->topLevelItem(0);
    const QPoint at = list->visualItemRect(first).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double click opens the first problem: cursor 1, the second record shown as "第 2 条", on
    // page 0, with focus on field 1006.
    QCOMPARE(dlg.project()->cursor(), 1);
    QCOMPARE(window.shownPage(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), window.pageWidget(0).control(1006));
    QVERIFY(window.statusText().contains(QStringLiteral("已转到第 2 条：英文名称")));
}

}  // namespace vela

// QTEST_MAIN creates the QApplication and runs BuilderTest; the moc include supplies the Q_OBJECT
// code for a class defined in a .cpp file.
QTEST_MAIN(vela::BuilderTest)
#include "builder_test.moc"
