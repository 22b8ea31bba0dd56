/*
 * Keeps the tooltip and status-line texts as one table of rows, each with a key, an English text
 * and a Chinese text. A language's column is copied into a vector in table order, and a language's
 * settings section may then replace each entry by its key. Lookup by TipText number indexes the
 * vector directly, which works because the enum's order matches the first rows. Lookup by key
 * searches the table linearly.
 */
#include "lang/tool_tips.h"

#include "lang/languages.h"
#include "platform/profile.h"

namespace {

// One row: the key under which a settings section may give its own text, and the two built-in
// texts.
struct TipRow {
    std::u16string_view key;
    std::u16string_view english;
    std::u16string_view chinese;
};

// In the order of TipText, then the tools' texts, each under the key its row of the tool table
// names.
constexpr TipRow kTipRows[] = {
    {u"TipOpen", u"Open a project file (.Bin)", u"打开工程文件 (.Bin)"},
    {u"TipSave", u"Save the project file", u"保存工程文件"},
    {u"TipLoadPic", u"Load a picture file (.PIC) into the current screen", u"将图片文件 (.PIC) 调入当前屏"},
    {u"TipSavePic", u"Save the current screen as a picture file (.PIC)", u"将当前屏保存为图片文件 (.PIC)"},
    {u"TipImport", u"Import a picture (BMP, JPEG, PNG) as a floating selection", u"导入图片 (BMP、JPEG、PNG) 作为浮动选区"},
    {u"TipSend", u"Send all screens to the fan", u"将所有屏发送到风扇"},
    {u"TipClear", u"Clear all screens", u"清除所有屏"},
    {u"TipExit", u"Exit the program", u"退出程序"},
    {u"TipClockwise", u"The fan turns clockwise", u"风扇顺时针旋转"},
    {u"TipCounterClockwise", u"The fan turns counter-clockwise", u"风扇逆时针旋转"},
    {u"TipLanguage", u"Language", u"界面语言"},
    {u"TipUsb", u"Lit while the fan is connected", u"风扇连接时点亮"},
    {u"TipPasteOpaque", u"Opaque paste", u"不透明粘贴"},
    {u"TipPasteTransparent", u"Transparent paste", u"透明粘贴"},
    {u"TipColour", u"Drawing colour", u"画笔颜色"},
    {u"TipBackground", u"Background colour", u"背景颜色"},
    {u"TipZoomIn", u"Zoom in", u"放大"},
    {u"TipZoomOut", u"Zoom out", u"缩小"},
    {u"TipZoomStandard", u"Standard zoom", u"标准大小"},
    {u"TipSpinPreview", u"Spin preview: the screens played in turn as the fan shows them",
     u"旋转预览：按风扇显示的样子依次播放各屏"},
    {u"TipCancelSend", u"Stop sending once the chunk on its way has arrived; the fan keeps the part it has",
     u"当前数据块送达后停止发送；风扇保留已收到的部分"},
    {u"StatusRing", u"Ring", u"环"},
    {u"StatusColumn", u"Column", u"列"},
    {u"StatusZoom", u"Zoom", u"缩放"},
    // The tools'.
    {u"TipArrow", u"Arrow", u"箭头"},
    {u"TipSelect", u"Select", u"选择"},
    {u"TipPencil", u"Pencil (right button: background colour)", u"铅笔（右键：背景色）"},
    {u"TipLine", u"Line", u"直线"},
    {u"TipRectangle", u"Rectangle", u"矩形"},
    {u"TipFilledRectangle", u"Filled rectangle", u"实心矩形"},
    {u"TipEllipse", u"Ellipse", u"椭圆"},
    {u"TipFilledEllipse", u"Filled ellipse", u"实心椭圆"},
    {u"TipFill", u"Fill", u"填充"},
    {u"TipRadialLine", u"Radial line", u"径向线"},
    {u"TipRing", u"Rings", u"圆环"},
    {u"TipSector", u"Sectors", u"扇区"},
    {u"TipRotateRings", u"Rotate rings", u"旋转圆环"},
    {u"TipText", u"Text", u"文字"},
};

// Every TipText number has a row, so Text(TipText) finds an entry in any vector built from this
// table.
static_assert(std::size(kTipRows) >= kTipTextCount);

// The size passed to GetString for each key is one more than this.
constexpr std::size_t kTipUnits = 160;

// One entry per row, in table order, all from the same column.
ToolTipTexts BuiltIn(bool chinese)
{
    ToolTipTexts tips;
    for (const TipRow& row : kTipRows)
        tips.texts.emplace_back(chinese ? row.chinese : row.english);
    return tips;
}

} // namespace

std::u16string_view ToolTipTexts::Text(TipText text) const
{
    // An index past the vector, such as kTipTextCount, gives an empty view rather than reading
    // past the end.
    const auto index = static_cast<std::size_t>(text);
    return index < texts.size() ? std::u16string_view(texts[index]) : std::u16string_view();
}

std::u16string_view ToolTipTexts::Text(std::u16string_view key) const
{
    // Bounded by both the table and the vector, so a ToolTipTexts with no entries gives empty for
    // every key.
    for (std::size_t i = 0; i < std::size(kTipRows) && i < texts.size(); ++i)
        if (kTipRows[i].key == key)
            return texts[i];
    return {};
}

const ToolTipTexts& BuiltInEnglishTips()
{
    // Built on the first call; later calls return the same object.
    static const ToolTipTexts tips = BuiltIn(false);
    return tips;
}

const ToolTipTexts& BuiltInChineseTips()
{
    static const ToolTipTexts tips = BuiltIn(true);
    return tips;
}

ToolTipTexts ReadToolTips(std::u16string_view language, const ProfileSnapshot& ini)
{
    const bool chinese = IsSimplifiedChineseName(language);
    // A copy of the built-in set, so the section's values never change the shared static one.
    ToolTipTexts tips = chinese ? BuiltInChineseTips() : BuiltInEnglishTips();
    for (std::size_t i = 0; i < tips.texts.size(); ++i)
        tips.texts[i] = ini.GetString(language, kTipRows[i].key, tips.texts[i], kTipUnits + 1);
    return tips;
}
