/*
 * Turns a project's records into a mod package in two stages: ComposePackage runs each named
 * record's write function into one set of section buffers and builds the texts of the modinfo,
 * localisation, gameplay, config and colours files, and WritePackage puts those texts under
 * <root>/DLC/<name>. Composing also marks where each record's rows start in every buffer, closed
 * by a final mark at position -1, and collects the labels of unnamed records and of records that
 * left out rows. Writing checks the root, creates the folders, takes the folder lock, settles any
 * interrupted earlier generation, and commits all files through one call. Generate chains both
 * stages, and RecoverPackage runs only the settling step.
 */
#include "generator/package.h"

#include <cctype>
#include <cerrno>

#include "generator/package_files.h"
#include "generator/record_codec.h"
#include "generator/rows.h"
#include "platform/file_ops.h"
#include "platform/large_buffer.h"
#include "platform/messages.h"
#include "platform/uuid.h"

namespace vela {

namespace {

// The namespace of mod ids. Never change it: it would change the id of every mod.
constexpr Uuid kModIdNamespace = {0x56, 0x91, 0xAA, 0xE6, 0x5A, 0x90, 0x4B, 0x17,
                                  0xA6, 0x6B, 0x43, 0xC5, 0x0A, 0x81, 0x7B, 0xCB};

// %i is the mod id, %s the mod name; each %c takes the colours file's lines of its place when the
// package has that file, and nothing otherwise.
constexpr std::string_view kModInfoTemplate =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Mod id=\"%i\" version=\"1.0.1\">\r\n"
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
    "%c"
    "\t</InGameActions>\r\n"
    "\t<FrontEndActions>\r\n"
    "\t\t<UpdateDatabase id=\"%s_CONFIG_DATA\">\r\n"
    "\t\t\t<File>Data/%s_ConfigData.xml</File>\r\n"
    "\t\t</UpdateDatabase>\r\n"
    "\t\t<UpdateText id=\"%s_CONFIG_Text\">\r\n"
    "\t\t\t<File>Data/%s_zh_Hans_CN.xml</File>\r\n"
    "\t\t</UpdateText>\r\n"
    "%c"
    "\t</FrontEndActions>\r\n"
    "\t<Files>\r\n"
    "\t\t<File>Data/%s_GameplayData.xml</File>\r\n"
    "\t\t<File>Data/%s_ConfigData.xml</File>\r\n"
    "\t\t<File>Data/%s_zh_Hans_CN.xml</File>\r\n"
    "%c"
    "\t</Files>\r\n"
    "</Mod>\r\n";

// The colours are read in game and at the front end, which shows a leader's colours too, as the
// localisation is.
constexpr std::string_view kModInfoColourLines[] = {
    "\t\t<UpdateColors id=\"%s_Colors\">\r\n"
    "\t\t\t<File>Data/%s_Colors.xml</File>\r\n"
    "\t\t</UpdateColors>\r\n",
    "\t\t<UpdateColors id=\"%s_CONFIG_Colors\">\r\n"
    "\t\t\t<File>Data/%s_Colors.xml</File>\r\n"
    "\t\t</UpdateColors>\r\n",
    "\t\t<File>Data/%s_Colors.xml</File>\r\n",
};

// Filled in order with the escaped mod name and, from ComposePackage, the Chinese name, the author
// and the description twice, so the teaser and the description show the same text.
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

// Shared opening and closing of the gameplay, config and colours files; the localisation file has
// a GameData wrapper of its own.
constexpr std::string_view kGameInfoHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n";
constexpr std::string_view kGameInfoTail = "</GameInfo>\r\n";

// Each table gets a tab-indented open tag, its rows as they are, the close tag and a blank line.
void AppendSection(std::string& out, std::string_view table, const std::string& rows) {
    out += "\t<";
    out += table;
    out += ">\r\n";
    out += rows;
    out += "\t</";
    out += table;
    out += ">\r\n\r\n";
}

// The bytes AppendSection adds for the table.
std::size_t SectionSize(std::string_view table, const std::string& rows) {
    return 2 * table.size() + rows.size() + 14;
}

// Creates `dir` when it is missing; an existing folder is used as it is.
bool EnsureFolder(const std::filesystem::path& dir, std::string& message) {
    // The status call reports errors through ec instead of throwing, and because status follows
    // links, a link to a folder is accepted as that folder.
    const std::string firstLine = "生成失败：无法创建文件夹 " + dir.string();
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (std::filesystem::is_directory(status)) return true;
    if (std::filesystem::exists(status)) {
        message = WithCause(firstLine, "已有同名的文件，不是文件夹");
        return false;
    }
    // Not found is the one error that leads on to creating the folder; any other failure to look
    // at the path stops here with the system's reason.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        message = WithCause(firstLine, fileops::SystemReason(ec.value()));
        return false;
    }
    if (fileops::MakeFolder(dir)) return true;
    // errno is taken at once, before the is_directory check below can overwrite it.
    const int error = errno;
    // Made meanwhile by someone else: as good as made by us.
    if (error == EEXIST && std::filesystem::is_directory(dir, ec)) return true;
    message = WithCause(firstLine, fileops::SystemReason(error));
    return false;
}

// The kind of a record, when it writes rows; null otherwise.
const KindSpec* WritingSpec(KindTable kinds, const RecordBlock& record) {
    // An unknown kind and a kind without a write function both give null, so counting, sampling
    // and composing all skip the same records.
    const KindSpec* spec = SpecOf(kinds, record.kind());
    return spec && spec->write ? spec : nullptr;
}

// From this many records on, a package's buffers are sized before it is composed.
constexpr int kSizedFrom = 500;

// What the buffers of the whole package will hold, roughly, from the first records of each kind
// composed on their own, times the records of that kind, with a quarter to spare.
SectionBuffers::Sizes EstimatedSizes(const CProject& project, const std::vector<TraitLink>& links) {
    constexpr int kSamplesPerKind = 2;
    const KindTable kinds = project.kinds();
    // A kind is numbered by its spec's offset from the start of kinds, which needs the spec to be
    // an element of that table.
    const auto kindOf = [&](const KindSpec* spec) {
        return static_cast<std::size_t>(spec - kinds.data());
    };
    std::vector<int> count(kinds.size());
    for (int i = 0; i < project.count(); ++i)
        if (const KindSpec* spec = WritingSpec(kinds, project.block(i))) ++count[kindOf(spec)];
    // The samples are written into a throwaway set of buffers, so their rows never reach the
    // package; only the growth of each buffer is kept.
    SectionBuffers sample;
    RowContext rows(sample, project.registries(), links);
    std::vector<int> sampled(kinds.size());
    SectionBuffers::Sizes estimate;
    for (int i = 0; i < project.count(); ++i) {
        const RecordBlock& record = project.block(i);
        const KindSpec* spec = WritingSpec(kinds, record);
        if (!spec) continue;
        const std::size_t kind = kindOf(spec);
        // At most two records per kind are sampled, and unnamed ones are passed over because
        // composing leaves them out too.
        if (sampled[kind] == kSamplesPerKind || RecordName(*spec, record).empty()) continue;
        ++sampled[kind];
        const SectionBuffers::Sizes before = sample.sizes();
        spec->write(rows, record);
        const SectionBuffers::Sizes after = sample.sizes();
        // The scale spreads the samples over the whole kind with a quarter to spare: with 100
        // records of a kind and two samples adding 800 bytes each, each sample adds 800 × 1.25 ×
        // 100 / 2 = 50000, 100000 in all, and a kind with one record is scaled by 1.25.
        // count[kind] is at least one here, so the division is never by zero.
        const double scale = 1.25 * count[kind] / std::min(kSamplesPerKind, count[kind]);
        for (std::size_t b = 0; b < SectionBuffers::Sizes::kCount; ++b) {
            estimate.bytes[b] += (after.bytes[b] - before.bytes[b]) * scale;
            estimate.rows[b] += (after.rows[b] - before.rows[b]) * scale;
        }
    }
    return estimate;
}

// At most this many records are named in a warning; the rest are counted.
constexpr std::size_t kListedRecords = 20;

void AppendRecords(std::string& text, std::string_view header,
                   const std::vector<std::string>& records) {
    if (records.empty()) return;
    if (!text.empty()) text += "\n";
    text += header;
    // Up to kListedRecords labels are listed, one per line; with 25 records the last five become a
    // single line counting them.
    for (std::size_t i = 0; i < records.size() && i < kListedRecords; ++i) {
        text += "\n";
        text += records[i];
    }
    if (records.size() > kListedRecords)
        text += "\n……另有 " + std::to_string(records.size() - kListedRecords) + " 条记录";
}

// The longest file name made from the mod name N is N + this; the temporary names are shorter.
constexpr std::string_view kLongestFileSuffix = "_GameplayData.xml";
// Bytes in one name of a path, on the file systems the game's players use.
constexpr std::size_t kNameLimit = 255;

// The mod name as it can be shown in a message.
std::string Printable(std::string_view name) {
    // Characters not allowed in XML are replaced first, then any remaining byte below 0x20 becomes
    // '?', so the name can be put in a message.
    std::string text(name);
    ReplaceNonXmlChars(text);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return text;
}

// Only the part before the first dot counts, with trailing spaces dropped and ASCII letters
// uppercased: "com1.txt" gives COM1 and is reserved, "COM10" has two characters after COM and is
// not, and "COM" alone is too short to match.
bool IsReservedDeviceName(std::string_view name) {
    // Windows takes these as devices whatever follows the first dot, and ignores trailing spaces.
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0))
        return false;
    const std::string_view number = std::string_view(base).substr(3);
    // A digit, or a superscript one, two or three.
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00B9" ||
           number == "\u00B2" || number == "\u00B3";
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    // Names are joined with the enumeration comma, with nothing before the first.
    for (const std::string& name : names) text += (text.empty() ? "" : "、") + name;
    return text;
}

// How the files stand when a generation stopped halfway: the lines after the first.
std::string StateLines(const PackageState& state) {
    // The replaced files are always listed; old and not yet written files only when there are
    // some.
    std::string text = "已是新版本：" + JoinNames(state.replaced);
    if (!state.old.empty()) text += "\n仍是旧版本：" + JoinNames(state.old);
    if (!state.missing.empty()) text += "\n尚未写入：" + JoinNames(state.missing);
    return text;
}

std::string CommitFailureText(const CommitFailure& failure) {
    const std::string first = "生成失败：无法写入文件 " + failure.path.string();
    // With nothing replaced the message says the DLC is unchanged; otherwise it lists where each
    // file stands and whether the next run will finish the replacement or restore the old files.
    if (failure.state.replaced.empty()) return WithCause(first + "，DLC保持原样。", failure.reason);
    return WithCause(first + "，DLC只替换了一部分。",
                     failure.reason + "\n" + StateLines(failure.state) + "\n" +
                         (failure.resumable ? "下次生成或启动程序时将完成替换。"
                                            : "下次生成或启动程序时将尽量恢复旧版本。"));
}

std::string RecoveryText(const Recovery& r, const std::filesystem::path& modFolder) {
    const std::string dlc = "DLC（" + modFolder.string() + "）";
    switch (r.outcome) {
        // None falls through to the empty string at the end, so a folder with nothing to settle
        // adds no recovery text.
        case Recovery::None:
            break;
        case Recovery::Finished:
            // An empty finished list means the interruption came after every file had already been
            // replaced.
            if (r.finished.empty())
                return "上次生成在替换完文件后中断，文件都已是新版本：" + dlc +
                       "是那次生成的完整新版本。";
            return "上次生成在替换文件时中断，已完成替换：" + JoinNames(r.finished) + "。" + dlc +
                   "现在是那次生成的完整新版本。";
        case Recovery::Undone:
            return "上次生成在替换文件时中断，其新文件已不全，无法完成替换" +
                   (r.restored.empty() ? std::string()
                                       : "，已恢复旧版本：" + JoinNames(r.restored)) +
                   "。" + dlc + "与那次生成之前相同。";
        case Recovery::Mixed: {
            std::string text =
                "上次生成在替换文件时中断，未能完成替换，也未能全部恢复：" + dlc + "新旧混杂。";
            if (!r.finished.empty()) text += "\n已完成替换：" + JoinNames(r.finished);
            if (!r.restored.empty()) text += "\n已恢复旧版本：" + JoinNames(r.restored);
            text += "\n" + StateLines(r.state);
            if (!r.reason.empty()) text += "\n" + r.reason;
            // A kept journal means the rest will be tried again; without it the only advice is to
            // generate again.
            text += r.journalKept ? "\n下次生成或启动程序时将再试一次。" : "\n请重新生成DLC。";
            return text;
        }
        case Recovery::Damaged:
            return WithCause("上次生成留下的记录文件 " + (modFolder / kJournalName).string() +
                                 (r.journalKept ? " 已损坏，且无法删除" : " 已损坏，已删除") +
                                 "；" + dlc + "的文件可能新旧混杂，请重新生成DLC。",
                             r.reason);
    }
    return {};
}

}  // namespace

bool GenerateResult::HasWarning() const {
    // Only the two record lists make a warning; recovery text and failure messages do not.
    return !skippedRecords.empty() || !unnamedRecords.empty();
}

std::string GenerateResult::WarningText() const {
    std::string text;
    AppendRecords(text, "DLC已生成，但以下记录引用的条目已不存在，相应的属性或行已略去：",
                  skippedRecords);
    // The second header leaves out the opening that the DLC was made when the first list has
    // already said so.
    AppendRecords(
        text,
        text.empty() ? "DLC已生成，但以下记录没有名称，已略去：" : "以下记录没有名称，已略去：",
        unnamedRecords);
    return text;
}

std::string LocalisationText(const SectionBuffers& buffers) {
    constexpr std::string_view kHead =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GameData>\r\n\t<LocalizedText>\r\n";
    constexpr std::string_view kTail = "\t</LocalizedText>\r\n</GameData>\r\n";
    std::string text;
    // The exact size is reserved before the huge page advice, so the advice covers the final
    // buffer and the appends below never reallocate it.
    text.reserve(kHead.size() + buffers.localizedText.size() + kTail.size());
    AdviseHugePages(text.data(), text.capacity());
    text += kHead;
    text += buffers.localizedText;
    text += kTail;
    return text;
}

std::string GameDataText(const SectionBuffers& buffers) {
    // Types is always written, also when no record has a row in it.
    const auto written = [&](Section section) {
        return section == Section::Types || !buffers[section].empty();
    };
    std::size_t size = kGameInfoHead.size() + kGameInfoTail.size();
    for (int s = 0; s < kSectionCount; ++s) {
        const auto section = static_cast<Section>(s);
        if (written(section)) size += SectionSize(SectionBuffers::Name(section), buffers[section]);
    }
    std::string text;
    text.reserve(size);
    AdviseHugePages(text.data(), text.capacity());
    text += kGameInfoHead;
    for (int s = 0; s < kSectionCount; ++s) {
        const auto section = static_cast<Section>(s);
        if (written(section)) AppendSection(text, SectionBuffers::Name(section), buffers[section]);
    }
    text += kGameInfoTail;
    return text;
}

std::string ConfigText(const SectionBuffers& buffers) {
    std::string text;
    // Both sections are counted in the reservation even when empty; an empty one is left out of
    // the file, so a project without player rows gives only the head and tail.
    text.reserve(kGameInfoHead.size() + SectionSize("Players", buffers.players) +
                 SectionSize("PlayerItems", buffers.playerItems) + kGameInfoTail.size());
    text += kGameInfoHead;
    if (!buffers.players.empty()) AppendSection(text, "Players", buffers.players);
    if (!buffers.playerItems.empty()) AppendSection(text, "PlayerItems", buffers.playerItems);
    text += kGameInfoTail;
    return text;
}

std::string ColoursText(const SectionBuffers& buffers) {
    std::size_t size = kGameInfoHead.size() + kGameInfoTail.size();
    for (int t = 0; t < kColourTableCount; ++t) {
        const auto table = static_cast<ColourTable>(t);
        // Every colour table is counted in the size, but only tables with rows are written.
        size += SectionSize(SectionBuffers::Name(table), buffers[table]);
    }
    std::string text;
    text.reserve(size);
    text += kGameInfoHead;
    for (int t = 0; t < kColourTableCount; ++t) {
        const auto table = static_cast<ColourTable>(t);
        if (!buffers[table].empty())
            AppendSection(text, SectionBuffers::Name(table), buffers[table]);
    }
    text += kGameInfoTail;
    return text;
}

std::string PackageName(const ModIdentity& identity) {
    // An empty English name falls back to DLC_name for the folder, the files and the mod id.
    return identity.name.empty() ? std::string("DLC_name") : identity.name;
}

std::string ModNameProblem(std::string_view name) {
    if (name.empty()) return "英文名不能为空。";
    std::string cause;
    // The name is walked one XML character at a time; an invalid sequence (length 0) is stepped
    // over by one byte, and the walk stops at the first cause found.
    for (std::size_t i = 0; i < name.size() && cause.empty();) {
        const std::size_t n = XmlCharLength(name, i);
        const char c = name[i];
        if (n == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            cause = "其中有控制字符或无效的字符。";
        } else if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            cause = "其中不能有 < > : \" / \\ | ? * 这些字符。";
        }
        i += n == 0 ? 1 : n;
    }
    // The remaining checks run only when the characters passed, and in this order, so a name gets
    // one cause at most.
    if (cause.empty() && (name.back() == '.' || name.back() == ' ')) {
        cause = "不能以点或空格结尾。";
    } else if (cause.empty() && IsReservedDeviceName(name)) {
        cause = "CON、PRN、AUX、NUL、COM0～COM9、LPT0～LPT9 是 Windows 保留的设备名。";
    } else if (cause.empty() && name.size() + kLongestFileSuffix.size() > kNameLimit) {
        return WithCause("英文名过长，不能用作文件夹和文件名。",
                         "英文名有 " + std::to_string(name.size()) + " 个字节，文件名 英文名" +
                             std::string(kLongestFileSuffix) + " 将超过系统允许的 " +
                             std::to_string(kNameLimit) + " 个字节；英文名最多 " +
                             std::to_string(kNameLimit - kLongestFileSuffix.size()) + " 个字节。");
    }
    if (cause.empty()) return {};
    return WithCause("英文名“" + Printable(name) + "”不能用作文件夹和文件名。", cause);
}

// The id is derived only from the name and the fixed namespace, so regenerating a mod of the same
// name keeps its id.
std::string ModId(std::string_view name) {
    return UuidText(NameBasedUuid(kModIdNamespace, name));
}

std::string ModInfoText(std::string_view name, bool colours) {
    std::string tpl;
    std::size_t colourPlace = 0;
    std::size_t start = 0;
    // First pass: each %c in turn is replaced by the colour line of the same place, or removed
    // when there are no colours, so the template must hold no more %c than kModInfoColourLines has
    // lines, in the same order.
    for (std::size_t at; (at = kModInfoTemplate.find("%c", start)) != std::string_view::npos;
         start = at + 2) {
        tpl.append(kModInfoTemplate.substr(start, at - start));
        if (colours) tpl.append(kModInfoColourLines[colourPlace]);
        ++colourPlace;
    }
    tpl.append(kModInfoTemplate.substr(start));

    const std::string id = ModId(name);
    const std::string xmlName = XmlEscape(name);
    std::string out;
    out.reserve(tpl.size() + id.size() + 18 * xmlName.size());
    start = 0;
    // Second pass: every % starts a two-character placeholder, %i taking the mod id and any other
    // the escaped name; it scans the template, not the output, so a % inside the name is never
    // read as a placeholder.
    for (std::size_t at; (at = tpl.find('%', start)) != std::string::npos; start = at + 2) {
        out.append(tpl, start, at - start);
        out.append(tpl[at + 1] == 'i' ? std::string_view(id) : xmlName);
    }
    out.append(tpl, start);
    return out;
}

std::string RecordLabel(KindTable kinds, int position, const RecordBlock& block) {
    // Positions are shown counting from one; a record of an unknown kind is labelled by its kind
    // number, and a record without a name by its caption alone.
    std::string label = "第" + std::to_string(position + 1) + "条记录（";
    const KindSpec* spec = SpecOf(kinds, block.kind());
    if (!spec) {
        label += "类型" + std::to_string(block.kind()) + "）";
        return label;
    }
    label += spec->caption;
    const std::string name = RecordName(*spec, block);
    if (!name.empty()) label += " " + name;
    label += "）";
    return label;
}

// Buffers are numbered flat: sections first, then colour tables, then players and playerItems,
// with any higher number giving localizedText; ComposePackage uses this numbering to mark each
// record's start in every buffer.
const std::string& BufferAt(const SectionBuffers& buffers, int buffer) {
    if (buffer < kSectionCount) return buffers[static_cast<Section>(buffer)];
    buffer -= kSectionCount;
    if (buffer < kColourTableCount) return buffers[static_cast<ColourTable>(buffer)];
    buffer -= kColourTableCount;
    if (buffer == 0) return buffers.players;
    if (buffer == 1) return buffers.playerItems;
    return buffers.localizedText;
}

ComposedPackage ComposePackage(const CProject& project, const ModIdentity& identity) {
    ComposedPackage package;
    GenerateResult& result = package.result;
    // An empty project returns before the name is checked or any text is built, leaving the result
    // as it was constructed.
    if (project.empty()) return package;

    const std::string name = PackageName(identity);
    // The name is checked before anything is composed, since it becomes folder and file names and
    // the mod id.
    if (std::string problem = ModNameProblem(name); !problem.empty()) {
        result.code = GenerateResult::Failed;
        result.message = std::move(problem);
        return package;
    }

    // The links come from the records now in the chain, as loading the project would make them.
    const std::vector<TraitLink> links = project.ChainTraitLinks();
    const KindTable kinds = project.kinds();
    SectionBuffers& buffers = package.sections;
    // Only large projects pay for the sampling pass that sizes the buffers; the marks get one slot
    // more than the records for the end mark.
    if (project.count() >= kSizedFrom) buffers.Reserve(EstimatedSizes(project, links));
    package.recordRows.reserve(static_cast<std::size_t>(project.count()) + 1);
    RowContext rows(buffers, project.registries(), links);
    for (int i = 0; i < project.count(); ++i) {
        const RecordBlock& record = project.block(i);
        const KindSpec* spec = WritingSpec(kinds, record);
        if (!spec) continue;
        // No save makes such a record (a block of zeros reads as one); its rows would be nameless.
        if (RecordName(*spec, record).empty()) {
            result.unnamedRecords.push_back(RecordLabel(kinds, i, record));
            continue;
        }
        // The marks are taken before BeginRecord and the write, so a record's rows in buffer b run
        // from its start[b] to the next mark's start[b].
        RecordRows& marks = package.recordRows.emplace_back();
        marks.position = i;
        for (int b = 0; b < kBufferCount; ++b) marks.start[b] = BufferAt(buffers, b).size();
        buffers.BeginRecord();
        spec->write(rows, record);
        // A record that left out rows for missing entries is still kept, and is only named in the
        // warning.
        if (buffers.skippedInRecord() > 0)
            result.skippedRecords.push_back(RecordLabel(kinds, i, record));
    }

    // The end mark, at position -1, closes the last record's span; the mod's own texts are
    // appended after it, so they belong to no record.
    RecordRows& end = package.recordRows.emplace_back();
    end.position = -1;
    for (int b = 0; b < kBufferCount; ++b) end.start[b] = BufferAt(buffers, b).size();

    const std::string xmlName = XmlEscape(name);
    const std::string values[] = {XmlEscape(identity.chineseName), XmlEscape(identity.author),
                                  XmlEscape(identity.description), XmlEscape(identity.description)};
    for (std::size_t i = 0; i < std::size(kPackageRows); ++i)
        buffers.localizedText += FillTemplate(kPackageRows[i], {xmlName, values[i]});

    PackageTexts& texts = package.texts;
    texts.modName = name;
    // Colours are checked after every record is written, because both the modinfo's colour lines
    // and the colours file depend on the answer.
    const bool colours = buffers.HasColours();
    texts.modInfo = ModInfoText(name, colours);

    texts.localisation = LocalisationText(buffers);
    texts.gameData = GameDataText(buffers);
    texts.config = ConfigText(buffers);
    if (colours) texts.colours = ColoursText(buffers);

    result.code = GenerateResult::Written;
    return package;
}

GenerateResult WritePackage(const ComposedPackage& package, const ModIdentity& identity,
                            Durability durability) {
    GenerateResult result = package.result;
    // A package whose composing did not end as Written is returned as it came, before the disk is
    // touched.
    if (result.code != GenerateResult::Written) return result;
    const PackageTexts& texts = package.texts;

    const std::filesystem::path root(identity.root);
    std::error_code ec;
    const auto rootStatus = std::filesystem::status(root, ec);
    // The root must already exist; only the folders beneath it are created.
    if (identity.root.empty() || !std::filesystem::is_directory(rootStatus)) {
        result.code = GenerateResult::Failed;
        std::string cause = "文件夹不存在";
        if (std::filesystem::exists(rootStatus)) {
            cause = "这是一个文件，不是文件夹";
        } else if (ec && ec != std::errc::no_such_file_or_directory) {
            cause = fileops::SystemReason(ec.value());
        }
        result.message =
            WithCause("生成失败：DLC路径 " + identity.root + " 不存在或不是文件夹。", cause);
        return result;
    }
    const std::string& name = texts.modName;
    const std::filesystem::path modFolder = root / "DLC" / name;
    const std::filesystem::path dataFolder = modFolder / "Data";
    // The folders are made from the outside in, each after its parent, and the first failure stops
    // with EnsureFolder's message.
    for (const auto& dir : {root / "DLC", modFolder, dataFolder}) {
        if (!EnsureFolder(dir, result.message)) {
            result.code = GenerateResult::Failed;
            return result;
        }
    }
    const PackageFolderLock lock(modFolder);
    // Only a lock held elsewhere stops generation; when locking fails for another reason, the
    // files are still written without the lock.
    if (!lock.held() && lock.error() == EWOULDBLOCK) {
        result.code = GenerateResult::Failed;
        result.message =
            "生成失败：另一个程序正在向 " + modFolder.string() + " 生成DLC，请稍后再试。";
        return result;
    }
    // Any interrupted generation is settled under the lock before new files are prepared.
    const Recovery recovery = RecoverPackageFiles(modFolder);
    if (recovery.outcome == Recovery::Mixed && recovery.journalKept) {
        // What is left of it is tried again next time; a new package now would lose it.
        result.code = GenerateResult::Failed;
        result.message = WithCause(
            "生成失败：" + modFolder.string() + " 中上次中断的生成未能处理完，本次未写入任何文件。",
            RecoveryText(recovery, modFolder));
        return result;
    }
    // The recovery text is kept even when this generation succeeds, so the caller can show what
    // was done to the earlier one.
    result.recovery = RecoveryText(recovery, modFolder);
    RemoveStaleTemporaries(modFolder);
    RemoveStaleTemporaries(dataFolder);

    // The modinfo goes in the mod folder and the other files in Data, matching the Data/ paths the
    // modinfo names; the colours file is added only when there is colour text.
    std::vector<PackageFile> files = {
        {modFolder / (name + ".modinfo"), texts.modInfo},
        {dataFolder / (name + "_zh_Hans_CN.xml"), texts.localisation},
        {dataFolder / (name + "_GameplayData.xml"), texts.gameData},
        {dataFolder / (name + "_ConfigData.xml"), texts.config},
    };
    if (!texts.colours.empty())
        files.push_back({dataFolder / (name + "_Colors.xml"), texts.colours});
    CommitFailure failure;
    // All files go through one commit call, and a failure is described by where each file stands,
    // as CommitFailureText reports it.
    if (!CommitPackageFiles(modFolder, files, failure, durability)) {
        result.code = GenerateResult::Failed;
        result.message = CommitFailureText(failure);
    }
    return result;
}

GenerateResult Generate(const CProject& project, const ModIdentity& identity,
                        Durability durability) {
    return WritePackage(ComposePackage(project, identity), identity, durability);
}

std::string RecoverPackage(const ModIdentity& identity) {
    const std::string name = PackageName(identity);
    // Without a root, or with a name that could not have been generated, there is nothing to
    // recover and no text.
    if (identity.root.empty() || !ModNameProblem(name).empty()) return {};
    const std::filesystem::path modFolder = std::filesystem::path(identity.root) / "DLC" / name;
    std::error_code ec;
    // symlink_status looks at the journal entry itself, so a journal that is a link counts as
    // present even when its target is not.
    if (!std::filesystem::exists(std::filesystem::symlink_status(modFolder / kJournalName, ec)))
        return {};
    // Held by another copy of the program, the journal is that generation's, still running.
    const PackageFolderLock lock(modFolder);
    if (!lock.held() && lock.error() == EWOULDBLOCK) return {};
    return RecoveryText(RecoverPackageFiles(modFolder), modFolder);
}

}  // namespace vela
