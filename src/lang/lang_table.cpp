/*
 * Builds the built-in English and Simplified Chinese blocks and the fixed layout that ties each
 * settings-file key to a block entry. Both built-in blocks are made once from one table of paired
 * texts, each picking one side of every pair. Text and SetText read and write a zero-terminated
 * text at unit entry × 40. They are bounded by the end of the block, not of the entry, which lets
 * the title and the messages run on into the entry after them. KeyNames and LanguageKeys build
 * their arrays in step, so the k-th name belongs to the k-th entry LanguageKeys adds.
 */
#include "lang/lang_table.h"

#include "platform/profile_names.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct BuiltInText {
    int entry;
    std::u16string_view chinese;
    std::u16string_view english;
};

// Entries left out here (2 and the even ones from 64 to 102) stay zero and read as empty; they are
// the room the entry before them runs on into. Entry 69's English text has 53 units, so it goes
// past its own 40 into entry 70, which no row sets.
constexpr BuiltInText kBuiltInTexts[] = {
    {0, u"简体中文", u"English"},
    {1, u"Gyrolux", u"Gyrolux"},
    {3, u"打开", u"Open"},
    {4, u"保存", u"Save"},
    {5, u"清除", u"Clear"},
    {6, u"调入图片", u"Load PIC"},
    {7, u"保存图片", u"Save PIC"},
    {8, u"导入图片", u"Import"},
    {9, u"发送", u"Send"},
    {10, u"退出", u"Exit"},
    {11, u"接收", u"Receive"},
    {12, u"顺时针", u"Clockwise"},
    {13, u"逆时针", u"CCW"},
    {14, u"刷新", u"Refresh"},
    {15, u"反色", u"Inverse"},
    {16, u"空心", u"Hollow"},
    {17, u"字距:", u"Spacing:"},
    {18, u"对齐:", u"Align:"},
    {19, u"方形文本", u"Square text"},
    {20, u"确定", u"OK"},
    {21, u"取消", u"Cancel"},
    {22, u"撤消", u"Undo"},
    {23, u"重复", u"Redo"},
    {24, u"剪切", u"Cut"},
    {25, u"复制", u"Copy"},
    {26, u"粘贴字符图形", u"Paste Graph&&Text"},
    {27, u"粘贴自文本", u"Paste Text"},
    {28, u"删除", u"Delete"},
    {29, u"全选", u"Select All"},
    {30, u"清除图板", u"Clear All"},
    {31, u"粘贴", u"Paste"},
    {32, u"左转90度", u"Left Rotate 90"},
    {33, u"右转90度", u"Right Rotate 90"},
    {34, u"旋转180度", u"Rotate 180"},
    {35, u"水平镜向", u"Horizontal Mirror"},
    {36, u"垂直镜向", u"Vertical Mirror"},
    {37, u"反色", u"Inverse Color"},
    {38, u"镂空", u"Hollow"},
    {39, u"红色", u"Red"},
    {40, u"绿色", u"Green"},
    {41, u"蓝色", u"Blue"},
    {42, u"黄色", u"Yellow"},
    {43, u"网格大小", u"Grid Size"},
    {44, u"旋转", u"Rotate"},
    {45, u"镜向", u"Mirror"},
    {46, u"粘贴自位图", u"Paste Bitmap"},
    {47, u"插入新图", u"Insert New"},
    {48, u"增加新图", u"Add New"},
    {49, u"插入选择图到当前", u"Insert to Current"},
    {50, u"删除图", u"Delete Item"},
    {51, u"删除全部", u"Delete All"},
    {52, u"上移一行", u"Move Up"},
    {53, u"下移一行", u"Move Down"},
    {54, u"移到当前", u"Move to Curent"},
    {55, u"红色", u"Red"},
    {56, u"蓝色", u"Blue"},
    {57, u"绿色", u"Green"},
    {58, u"紫红色", u"Fuchsia"},
    {59, u"青色", u"Cyan"},
    {60, u"黄色", u"Yellow"},
    {61, u"白色", u"White"},
    {62, u"黑色", u"Black"},
    {63, u"发送失败!", u"Send Failure!"},
    {65, u"发送成功.", u"Send OK."},
    {67, u"超出范围,不能输入!", u"Out of range!"},
    {69, u"内容已修改,要保存吗?", u"The content has been modified,do you want to save it?"},
    {71, u"USB读出错!", u"USB Read Data Error!"},
    {73, u"USB写出错!", u"USB Write Data Error!"},
    {75, u"没有数据!", u"No Data!"},
    {77, u"没有数据发送!", u"No Data Send!"},
    {79, u"打开文件", u"Open File"},
    {81, u"打开文件出错!", u"Open file error!"},
    {83, u"保存文件", u"Save File"},
    {85, u"保存文件出错!", u"Write file error!"},
    {87, u"握手不成功,通讯失败!", u"Handshake was not successful,communication failure!"},
    {89, u"没能接收到完整数据!", u"Data received is not complete!"},
    {91, u"接收的屏数超出范围!", u"The number of screens is out of range!"},
    {93, u"导入文件", u"Import File"},
    {95, u"要清除所有数据吗(Y/N)?", u"Do you want to clear all data(Y/N)?"},
    {97, u"文件长度不对!", u"The file length is not right!"},
    {99, u"读文件出错!", u"File read error!"},
    {101, u"文件格式不对!", u"Wrong file format!"},
    {103, u"左对齐", u"Left"},
    {104, u"右对齐", u"Right"},
    {105, u"中间对齐", u"Center"},
    {106, u"两端对齐", u"Disttibuted"},
    {107, u"多行", u"MultiRow"},
    {108, u"居上", u"Top"},
    {109, u"居中", u"VCenter"},
    {110, u"居下", u"Bottom"},};

// The title starts at unit 40; 79 units and the zero fill entries 1 and 2 exactly (80 units). A
// message holds 78 units plus its zero, inside its own entry and the next; a plain text holds 39
// plus its zero.
constexpr std::size_t kTitleUnits = 79;
constexpr std::size_t kMessageUnits = 78;
constexpr std::size_t kTextUnits = kLangEntryUnits - 1;

template <auto Pick>
LangTable MakeBuiltIn()
{
    // Value-initialised, so every unit is zero before any text goes in.
    LangTable table{};
    for (const BuiltInText& text : kBuiltInTexts)
        table.SetText(text.entry, Pick(text), SIZE_MAX);
    return table;
}

// Key names are made once; the views of LanguageKeys point into them.
const std::array<std::u16string, kLangKeyCount>& KeyNames()
{
    static const auto names = [] {
        std::array<std::u16string, kLangKeyCount> result;
        std::size_t k = 0;
        auto group = [&](std::u16string_view prefix, int count) {
            for (int i = 1; i <= count; ++i) {
                result[k++] = std::u16string(prefix) + ProfileDecimal(i);
            }
        };
        // Order and counts must match the adds in LanguageKeys: Title pairs with entry 1,
        // C1_1..C1_11 with 3..13, C2_1..C2_6 with 14..19, C3_1 and C3_2 with 20 and 21, M1..M41
        // with 22..62, I1..I20 with the odd entries 63..101, HA1..HA5 with 103..107 and VA1..VA3
        // with 108..110: 89 names, as kLangKeyCount says.
        result[k++] = u"Title";
        group(u"C1_", 11);
        group(u"C2_", 6);
        group(u"C3_", 2);
        group(u"M", 41);
        group(u"I", 20);
        group(u"HA", 5);
        group(u"VA", 3);
        return result;
    }();
    return names;
}

} // namespace

std::u16string_view LangTable::Text(int entry, std::size_t maxUnits) const
{
    // An entry out of range reads as empty rather than reaching outside the block.
    if (entry < 0 || entry >= kLangEntries)
        return {};
    const std::size_t start = static_cast<std::size_t>(entry) * kLangEntryUnits;
    const char16_t* begin = units + start;
    // The search for the zero stops at maxUnits or at the block's end, whichever comes first:
    // entry 110 starts at unit 4400 of 4440, so at most 40 units are read even with no zero.
    const std::size_t room = std::min(maxUnits, std::size(units) - start);
    return std::u16string_view(begin, static_cast<std::size_t>(std::find(begin, begin + room, u'\0') - begin));
}

void LangTable::SetText(int entry, std::u16string_view text, std::size_t maxUnits)
{
    if (entry < 0 || entry >= kLangEntries)
        return;
    const std::size_t start = static_cast<std::size_t>(entry) * kLangEntryUnits;
    // One unit is held back so the terminating zero always lands inside the block; at entry 110 a
    // text is cut to 39 units whatever maxUnits says.
    const std::size_t count = std::min({text.size(), maxUnits, std::size(units) - start - 1});
    std::copy_n(text.data(), count, units + start);
    units[start + count] = u'\0';
}

const std::array<LangKey, kLangKeyCount>& LanguageKeys()
{
    static const auto keys = [] {
        const auto& names = KeyNames();
        std::array<LangKey, kLangKeyCount> result{};
        std::size_t k = 0;
        auto add = [&](int entry, std::size_t units) {
            // Takes the k-th name, so the adds below must come in the order KeyNames made the
            // names.
            result[k] = {names[k], entry, units};
            ++k;
        };
        add(kTxtTitle, kTitleUnits);
        // 60 keys, entries 3..62, each with the plain 39-unit limit.
        for (int entry = 3; entry <= 62; ++entry)
            add(entry, kTextUnits);
        for (int entry = 63; entry <= 101; entry += 2)
            add(entry, kMessageUnits);
        for (int entry = 103; entry <= 110; ++entry)
            add(entry, kTextUnits);
        return result;
    }();
    return keys;
}

const LangTable& BuiltInEnglish()
{
    static const LangTable table = MakeBuiltIn<[](const BuiltInText& t) { return t.english; }>();
    return table;
}

const LangTable& BuiltInChinese()
{
    static const LangTable table = MakeBuiltIn<[](const BuiltInText& t) { return t.chinese; }>();
    return table;
}
