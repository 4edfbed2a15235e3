#include "generator/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "generator/rows.h"

namespace vela {

namespace {

constexpr std::string_view kModInfoTemplate =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Mod id=\"12345678-90AB-CDFF-FFDC-BA0987654321\" version=\"1.0.1\">\r\n"
    "\t<Properties>\r\n"
    "\t\t<Name>LOC_%s</Name>\r\n"
    "\t\t<Teaser>LOC_%s_TEASER</Teaser>\r\n"
    "\t\t<Description>LOC_%s_DESCRIPTION</Description>\r\n"
    "\t\t<Authors>LOC_%s_AUTHORS</Authors>\r\n"
    "\t\t<ShowInBrowser>AlwaysShow</ShowInBrowser>\r\n"
    "\t\t<EnabledByDefault>1</EnabledByDefault>\r\n"
    "\t\t<EnabledAtStartup>1</EnabledAtStartup>\r\n"
    "\t</Properties>\r\n"
    "\t<InGameActions>\r\n"
    "\t\t<UpdateDatabase id=\"%s_GAMEPLAY_DATA\">\r\n"
    "\t\t\t<File>Data/%s_GameplayData.xml</File>\r\n"
    "\t\t</UpdateDatabase>\r\n"
    "\t\t<UpdateText id=\"%s_Text\">\r\n"
    "\t\t\t<File>Data/%s_zh_Hans_CN.xml</File>\r\n"
    "\t\t</UpdateText>\r\n"
    "\t</InGameActions>\r\n"
    "\t<FrontEndActions>\r\n"
    "\t\t<UpdateDatabase id=\"%s_CONFIG_DATA\">\r\n"
    "\t\t\t<File>Data/%s_ConfigData.xml</File>\r\n"
    "\t\t</UpdateDatabase>\r\n"
    "\t\t<UpdateText id=\"%s_CONFIG_Text\">\r\n"
    "\t\t\t<File>Data/%s_zh_Hans_CN.xml</File>\r\n"
    "\t\t</UpdateText>\r\n"
    "\t</FrontEndActions>\r\n"
    "\t<Files>\r\n"
    "\t\t<File>Data/%s_GameplayData.xml</File>\r\n"
    "\t\t<File>Data/%s_ConfigData.xml</File>\r\n"
    "\t\t<File>Data/%s_zh_Hans_CN.xml</File>\r\n"
    "\t</Files>\r\n"
    "</Mod>\r\n";

constexpr std::string_view kPackageRows[] = {
    "\t\t<Replace Tag=\"LOC_%s\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>%s</Text>\r\n"
    "\t\t</Replace>\r\n",
    "\t\t<Replace Tag=\"LOC_%s_AUTHORS\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>%s</Text>\r\n"
    "\t\t</Replace>\r\n",
    "\t\t<Replace Tag=\"LOC_%s_TEASER\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>%s</Text>\r\n"
    "\t\t</Replace>\r\n",
    "\t\t<Replace Tag=\"LOC_%s_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>%s</Text>\r\n"
    "\t\t</Replace>\r\n",
};

constexpr std::string_view kGameInfoHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n";
constexpr std::string_view kGameInfoTail = "</GameInfo>\r\n";

void AppendSection(std::string& out, std::string_view table, const std::string& rows) {
    out += "\t<";
    out += table;
    out += ">\r\n";
    out += rows;
    out += "\t</";
    out += table;
    out += ">\r\n\r\n";
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Creates `dir` when it is missing; an existing folder is used as it is.
bool EnsureFolder(const std::filesystem::path& dir, std::string& message) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    if (std::filesystem::create_directory(dir, ec) && !ec) return true;
    if (std::filesystem::is_directory(dir)) return true;
    message = "生成失败：无法创建文件夹 " + dir.string() + "（" +
              (ec ? ec.message() : std::string("已存在同名文件")) + "）";
    return false;
}

}  // namespace

std::string GenerateResult::WarningText() const {
    std::string text = "DLC已生成，但以下记录引用的条目已不存在，相应的属性或行已略去：";
    for (const std::string& record : skippedRecords) {
        text += "\n";
        text += record;
    }
    return text;
}

std::string LocalisationText(const SectionBuffers& buffers) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GameData>\r\n\t<LocalizedText>\r\n";
    text += buffers.localizedText;
    text += "\t</LocalizedText>\r\n</GameData>\r\n";
    return text;
}

std::string GameDataText(const SectionBuffers& buffers) {
    std::string text(kGameInfoHead);
    for (int s = 0; s < kSectionCount; ++s) {
        const auto section = static_cast<Section>(s);
        // Types is always written, also when no record has a row in it.
        if (section == Section::Types || !buffers[section].empty())
            AppendSection(text, SectionBuffers::Name(section), buffers[section]);
    }
    text += kGameInfoTail;
    return text;
}

std::string ConfigText(const SectionBuffers& buffers) {
    std::string text(kGameInfoHead);
    if (!buffers.players.empty()) AppendSection(text, "Players", buffers.players);
    if (!buffers.playerItems.empty()) AppendSection(text, "PlayerItems", buffers.playerItems);
    text += kGameInfoTail;
    return text;
}

std::string PackageName(const ModIdentity& identity) {
    return identity.name.empty() ? std::string("DLC_name") : identity.name;
}

std::string ModNameProblem(std::string_view name) {
    bool bad = name == "." || name == "..";
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) bad = true;
    }
    if (!bad) return {};
    return "英文名“" + std::string(name) +
           "”不能用作文件夹和文件名：其中不能含有 / 、\\ 或控制字符，也不能是 . 或 ..。";
}

std::string ModInfoText(std::string_view name) {
    std::string out;
    out.reserve(kModInfoTemplate.size() + 15 * name.size());
    std::size_t start = 0;
    for (std::size_t at; (at = kModInfoTemplate.find("%s", start)) != std::string_view::npos;
         start = at + 2) {
        out.append(kModInfoTemplate.substr(start, at - start));
        out.append(name);
    }
    out.append(kModInfoTemplate.substr(start));
    return out;
}

std::string RecordLabel(const KindTable& kinds, int position, const RecordBlock& block) {
    std::string label = "第" + std::to_string(position + 1) + "条记录（";
    const KindSpec* spec = SpecOf(kinds, block.kind());
    if (!spec) {
        label += "类型" + std::to_string(block.kind()) + "）";
        return label;
    }
    label += spec->caption;
    const std::string name = ReadLeadingNames(*spec, block).name;
    if (!name.empty()) label += " " + name;
    label += "）";
    return label;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string& error) {
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    std::size_t done = 0;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    int savedErrno = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = Reason(savedErrno ? savedErrno : EIO);
    }
    return ok;
}

SectionBuffers& CProject::sections() {
    if (!sections_) sections_ = std::make_shared<SectionBuffers>();
    return *sections_;
}

GenerateResult CProject::ComposePackage(const ModIdentity& identity, PackageTexts& texts) {
    GenerateResult result;
    if (empty()) return result;

    const std::string name = PackageName(identity);
    if (std::string problem = ModNameProblem(name); !problem.empty()) {
        result.code = GenerateResult::Failed;
        result.message = std::move(problem);
        return result;
    }

    // The links come from the records now in the chain, as loading the project would make them.
    RebuildTraitLinks();
    SectionBuffers& buffers = sections();
    buffers.Clear();
    RowContext rows(buffers, registries(), traitLinks());
    for (int i = 0; i < count(); ++i) {
        const RecordBlock& record = block(i);
        const KindSpec* spec = SpecOf(kinds(), record.kind());
        if (!spec || !spec->write) continue;
        buffers.BeginRecord();
        spec->write(rows, record);
        if (buffers.skippedInRecord() > 0)
            result.skippedRecords.push_back(RecordLabel(kinds(), i, record));
    }

    const std::string xmlName = XmlEscape(name);
    const std::string values[] = {XmlEscape(identity.chineseName), XmlEscape(identity.author),
                                  XmlEscape(identity.description), XmlEscape(identity.description)};
    for (std::size_t i = 0; i < std::size(kPackageRows); ++i)
        buffers.localizedText += FillTemplate(kPackageRows[i], {xmlName, values[i]});

    texts.modName = name;
    texts.modInfo = ModInfoText(xmlName);

    texts.localisation = LocalisationText(buffers);
    texts.gameData = GameDataText(buffers);
    texts.config = ConfigText(buffers);

    result.code = GenerateResult::Written;
    return result;
}

GenerateResult CProject::Generate(const ModIdentity& identity) {
    PackageTexts texts;
    GenerateResult result = ComposePackage(identity, texts);
    if (result.code != GenerateResult::Written) return result;

    const std::filesystem::path root(identity.root);
    std::error_code ec;
    if (identity.root.empty() || !std::filesystem::is_directory(root, ec)) {
        result.code = GenerateResult::Failed;
        result.message = "生成失败：DLC路径 " + identity.root + " 不存在或不是文件夹。";
        return result;
    }
    const std::string& name = texts.modName;
    const std::filesystem::path modFolder = root / "DLC" / name;
    const std::filesystem::path dataFolder = modFolder / "Data";
    for (const auto& dir : {root / "DLC", modFolder, dataFolder}) {
        if (!EnsureFolder(dir, result.message)) {
            result.code = GenerateResult::Failed;
            return result;
        }
    }

    // Written in this order: description, localisation, game data, configuration.
    const std::pair<std::filesystem::path, const std::string*> files[] = {
        {modFolder / (name + ".modinfo"), &texts.modInfo},
        {dataFolder / (name + "_zh_Hans_CN.xml"), &texts.localisation},
        {dataFolder / (name + "_GameplayData.xml"), &texts.gameData},
        {dataFolder / (name + "_ConfigData.xml"), &texts.config},
    };
    for (const auto& [path, content] : files) {
        std::string reason;
        if (!WriteFileAtomically(path, *content, reason)) {
            result.code = GenerateResult::Failed;
            result.message = "生成失败：无法写入文件 " + path.string() + "（" + reason + "）";
            return result;
        }
    }
    return result;
}

}  // namespace vela
