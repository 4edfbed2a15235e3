// The program: vela [--reference PATH] [--script FILE | --check] [FOLDER]
#include "editor/qt/program.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "editor/check.h"
#include "editor/game_import_command.h"
#include "editor/qt/bundled_rules.h"
#include "editor/qt/bundled_texts.h"
#include "editor/qt/qt_message_sink.h"
#include "editor/qt/vela_window.h"
#include "editor/script.h"
#include "editor/veladlg.h"
#include "platform/messages.h"
#include "vocabulary/reference.h"

namespace {

constexpr std::string_view kUsage =
    "用法 / usage: vela [--reference PATH] [--script FILE | --check] [FOLDER]\n"
    "              vela --import-game PATH [--import-game PATH] [-o OUT] [FOLDER]\n"
    "\n"
    "编辑文件夹 FOLDER（默认为当前文件夹）中的模组工程 vela.dat。\n"
    "Edits the mod project vela.dat in FOLDER (default: the current folder).\n"
    "\n"
    "  --reference PATH  参考数据库：SQLite 数据库文件，或以 .sql 结尾的 SQL 文本\n"
    "                    （默认使用程序自带的数据库）\n"
    "                    reference database: a SQLite file, or SQL text when PATH ends in .sql\n"
    "                    (default: the database built into the program)\n"
    "  --script FILE     不打开窗口，执行 FILE 中的用户操作后退出\n"
    "                    run the user actions in FILE without a display, then exit\n"
    "  --check           不打开窗口，检查 vela.dat 将生成的DLC，每个问题输出一行：\n"
    "                    problem error|warning record=N field=ID text=\"…\"\n"
    "                    退出码：0 没有错误，1 有错误，2 无法检查\n"
    "                    check the package vela.dat makes, without a display, one line per\n"
    "                    problem; exit 0: no error, 1: errors, 2: the check cannot run\n"
    "  --import-game PATH\n"
    "                    导入玩家自己游戏的数据库作为本工程的参考数据库：PATH 为游戏的缓存文件夹\n"
    "                    （DebugGameplay.sqlite 与 DebugLocalization.sqlite）、这两个文件（各给\n"
    "                    一次），或 SQL 文本（gameplay.sql 与 localization.sql 所在的文件夹）。\n"
    "                    原参考数据库的行保持原位，游戏的其余行追加在后；结果写入 vela.dat 旁的\n"
    "                    vela.dat.reference.sql，此后启动本工程时使用（--reference 优先）\n"
    "                    import the player's own game as this project's reference database:\n"
    "                    PATH is the game's cache folder, its two files (one option each), or\n"
    "                    SQL text; the rows of the reference used so far keep their places and\n"
    "                    the game's other rows follow; written to vela.dat.reference.sql beside\n"
    "                    the project, which later starts of it read (--reference still wins)\n"
    "  -o, --output OUT  导入结果写入 OUT（不被记住）/ write the import to OUT (not remembered)\n"
    "  --bundled         生成程序自带的参考数据库（只取游戏的行，缺中文即失败）\n"
    "                    make the bundled reference: the game's rows alone, strictly named\n"
    "  --help            显示本说明 / show this text\n";

constexpr std::string_view kNoDisplay =
    "vela: 找不到可用的图形显示（没有设置 DISPLAY 或 WAYLAND_DISPLAY，或其显示无法连接）。\n"
    "      请在桌面会话中启动；没有显示时可设置 QT_QPA_PLATFORM=offscreen，\n"
    "      或用 --script 文件 执行脚本。\n"
    "vela: no display to open (DISPLAY and WAYLAND_DISPLAY are not set, or cannot be reached).\n"
    "      Start it in a desktop session; without a display set QT_QPA_PLATFORM=offscreen,\n"
    "      or run a script with --script FILE.\n";

// data/reference.sql, made into a database file when the program is built.
constexpr const char* kBundledReference = ":/reference.db";
constexpr const char* kBundledDescription = "reference.sql (bundled)";
constexpr const char* kCjkFamily = "WenQuanYi Micro Hei";
constexpr int kFontPoints = 9;
constexpr int kUsageError = 2;

struct Options {
    std::vector<std::string> importGame;
    std::string output;
    bool bundled = false;
    std::string reference;
    std::string script;
    std::string folder;
    bool help = false;
    bool check = false;
};

// Returns false with a reason for an option it does not know or one missing its value.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string* value = nullptr;
        std::string_view name = arg;
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos)
            name = arg.substr(0, equals);
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--check") {
            options.check = true;
            continue;
        }
        if (arg == "--bundled") {
            options.bundled = true;
            continue;
        }
        if (name == "--import-game") {
            options.importGame.emplace_back();
            value = &options.importGame.back();
        }
        if (name == "--output" || name == "-o") value = &options.output;
        if (name == "--reference") value = &options.reference;
        if (name == "--script") value = &options.script;
        if (!arg.empty() && arg[0] != '-') {
            if (!options.folder.empty()) {
                error = "only one project folder, not also '" + std::string(arg) + "'";
                return false;
            }
            options.folder = arg;
            continue;
        }
        if (!value) {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
        if (name.size() < arg.size()) {
            *value = std::string(arg.substr(name.size() + 1));
        } else if (i + 1 < argc) {
            *value = argv[++i];
        } else {
            error = std::string(name) + " needs a value";
            return false;
        }
        if (value->empty()) {
            error = std::string(name) + " needs a value";
            return false;
        }
    }
    if (options.check && !options.script.empty()) {
        error = "--check and --script cannot go together";
        return false;
    }
    if (!options.importGame.empty() && (options.check || !options.script.empty())) {
        error = "--import-game goes with neither --check nor --script";
        return false;
    }
    if (options.importGame.empty() && (options.bundled || !options.output.empty())) {
        error = "--output and --bundled go with --import-game only";
        return false;
    }
    return true;
}

// The reference named, else the one an import made for the project, else the bundled one.
std::unique_ptr<vela::ReferenceDatabase> OpenReference(const std::string& path,
                                                       const std::filesystem::path& projectPath,
                                                       std::string& error) {
    if (!path.empty()) return vela::SqliteReference::Open(std::filesystem::path(path), error);
    std::error_code ignored;
    if (const std::filesystem::path imported = vela::ImportedReferencePath(projectPath);
        std::filesystem::exists(imported, ignored)) {
        auto reference = vela::SqliteReference::Open(imported, error);
        if (!reference)
            error += "\n（这是导入的游戏数据：重新导入，或删除此文件改用程序自带的参考数据库。）";
        return reference;
    }
    const QResource bundled(QString::fromLatin1(kBundledReference));
    if (!bundled.isValid() || bundled.compressionAlgorithm() != QResource::NoCompression) {
        error = std::string(kBundledDescription) + ": missing from the program";
        return nullptr;
    }
    return vela::SqliteReference::FromImage(
        std::span(bundled.data(), static_cast<std::size_t>(bundled.size())), error,
        kBundledDescription);
}

// vela --import-game: the import written beside the project (or to --output), its steps and
// warnings on stderr. 0 when written, 1 when not (the file there before stays as it was).
int ImportGame(const Options& options, const std::filesystem::path& projectPath) {
    vela::ReferenceTexts texts;
    std::string error;
    if (!vela::LoadBundledReferenceTexts(texts, error)) {
        std::cerr << "vela: " << error << "\n";
        return 1;
    }
    vela::GameImportRequest request;
    for (const std::string& source : options.importGame) request.sources.emplace_back(source);
    request.output = options.output.empty() ? vela::ImportedReferencePath(projectPath)
                                            : std::filesystem::path(options.output);
    std::unique_ptr<vela::ReferenceDatabase> keep;
    if (!options.bundled) {
        keep = OpenReference(options.reference, projectPath, error);
        if (!keep) {
            std::cerr << "vela: " << error << "\n";
            return 1;
        }
        request.keep = keep.get();
    }
    request.progress = [](int percent, std::string_view step) {
        std::cerr << "导入 " << percent << "%  " << step << "\n";
    };
    vela::ImportResult result;
    if (!vela::RunGameImport(request, texts, result, error)) {
        std::cerr << "vela: " << error << "\n";
        return 1;
    }
    for (const std::string& warning : result.warnings) std::cerr << "警告：" << warning << "\n";
    std::cout << "已导入游戏数据：追加 " << result.appended << " 行，写入 "
              << request.output.string() << "\n";
    return 0;
}

// Whether Qt will find a display. Qt ends the process with a bare abort when it finds none, so
// the question is asked first: a chosen platform is trusted, an X display on this machine must
// have its socket, a remote one or a Wayland one is taken as given.
bool DisplayAvailable() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return false;
    if (!display.startsWith(':')) return true;
    const QByteArray number = display.mid(1).split('.').first();
    std::error_code ignored;
    return std::filesystem::exists("/tmp/.X11-unix/X" + number.toStdString(), ignored);
}

// The last guard of a user's action: the core reports its failures itself, but running out of
// memory throws, and an exception must not end the program through the event loop.
class VelaApplication : public QApplication {
  public:
    using QApplication::QApplication;
    void setMessages(vela::MessageSink* messages) { messages_ = messages; }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            Report("内存不足");
        } catch (const std::exception& e) {
            Report(e.what());
        }
        return false;
    }

  private:
    void Report(std::string_view cause) {
        if (messages_) messages_->Show(vela::kAppCaption, vela::WithCause("操作失败！", cause));
    }
    vela::MessageSink* messages_ = nullptr;
};

// Chinese glyphs need a font that has them; the default may not. A screen font with plain
// outlines and small layout tables: it opens and shapes in half the time of the large CJK
// families. Without it installed, the font matching falls back to the closest family, so the
// font database is not searched first (that costs a tenth of the start).
void UseCjkFont() {
    QApplication::setFont(QFont(QString::fromLatin1(kCjkFamily), kFontPoints));
}

// Fontconfig reads its configuration and font caches once per process, when Qt measures the
// first text. On a thread of its own that work overlaps the window system's start instead.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp() {
        try {
            thread_ = std::thread([] { FcInit(); });
        } catch (const std::exception&) {
            // No thread: Qt reads the configuration itself when it needs it.
        }
    }
    ~FontConfigWarmUp() { Finish(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
    void Finish() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

// Qt's own texts (OK, the folder dialog) in Chinese, where the translations are installed.
void UseChineseQtTexts(QTranslator& translator) {
    if (translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

}  // namespace

namespace vela {

int RunProgram(int argc, char** argv, bool quitWhenShown) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::cerr << "vela: " << error << "\n" << kUsage;
        return kUsageError;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }

    std::filesystem::path projectPath = "vela.dat";
    if (!options.folder.empty()) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(options.folder, ignored)) {
            std::cerr << "vela: 找不到文件夹 / no such folder: " << options.folder << "\n";
            return kUsageError;
        }
        projectPath = std::filesystem::path(options.folder) / "vela.dat";
    }

    if (options.check) {
        // Neither Qt's application nor a display: the resources are read as plain data.
        std::string why;
        const std::unique_ptr<vela::ReferenceDatabase> reference =
            OpenReference(options.reference, projectPath, why);
        std::string rulesWhy;
        const std::optional<vela::GameRules> rules = vela::LoadBundledGameRules(rulesWhy);
        return vela::RunProjectCheck(projectPath, reference.get(), rules, rules ? why : rulesWhy,
                                     std::cout, std::cerr);
    }

    if (!options.importGame.empty()) return ImportGame(options, projectPath);

    std::ifstream script;
    const bool scripted = !options.script.empty();
    if (scripted) {
        // Checked before anything touches vela.dat.
        std::error_code ignored;
        if (!std::filesystem::is_directory(options.script, ignored)) script.open(options.script);
        if (!script) {
            std::cerr << "script:0: cannot read " << options.script << "\n";
            return kUsageError;
        }
        // Set before the application object exists, or Qt looks for a display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    } else if (!DisplayAvailable()) {
        std::cerr << kNoDisplay;
        return 1;
    }

    // The reference needs neither Qt nor the window: it is read while the window system starts.
    vela::ReferenceOpener openReference = [reference = options.reference,
                                           projectPath](std::string& why) {
        return OpenReference(reference, projectPath, why);
    };
    std::future<vela::ReferenceRead> readAhead = vela::ReadReferenceAhead(openReference);

    FontConfigWarmUp fonts;

    // Our options are not Qt's: Qt sees only the program name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    VelaApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("vela"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELA_APP_ID));
    fonts.Finish();
    UseCjkFont();
    QTranslator translator;
    if (!scripted) UseChineseQtTexts(translator);

    std::unique_ptr<vela::MessageSink> messages;
    vela::QtMessageSink* boxes = nullptr;
    if (scripted) {
        messages = std::make_unique<vela::StdoutMessageSink>();
    } else {
        auto sink = std::make_unique<vela::QtMessageSink>();
        boxes = sink.get();
        messages = std::move(sink);
    }

    // The window is declared first so that it goes last: the dialog may still reach its forms.
    std::unique_ptr<vela::VelaWindow> window;
    vela::CVelaDlg dlg(*messages, std::move(openReference), projectPath);
    if (readAhead.valid()) dlg.UseReadAhead(std::move(readAhead));
    dlg.UseRules([](std::string& why) -> std::shared_ptr<const vela::GameRules> {
        std::optional<vela::GameRules> rules = vela::LoadBundledGameRules(why);
        if (!rules) return nullptr;
        return std::make_shared<const vela::GameRules>(std::move(*rules));
    });
    dlg.UseReferenceTexts(&vela::LoadBundledReferenceTexts);
    window = std::make_unique<vela::VelaWindow>(dlg);
    if (boxes) boxes->setOwner(window.get());
    app.setMessages(messages.get());

    if (const int code = dlg.Initialize(); code != 0) return code;
    if (scripted) {
        // A script acts on every page's real widgets, as a user who opened them all would.
        for (int i = 0; i < dlg.pageCount(); ++i) window->pageWidget(i);
        return vela::RunScript(dlg, script, std::cerr);
    }

    window->UpdateStatus();
    window->show();
    if (quitWhenShown) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = QApplication::exec();
    return dlg.finished() ? dlg.exitCode() : code;
}

}  // namespace vela
