#include "platform/description/PropertyWriter.h"
#include "platform/description/FormError.h"
#include "platform/description/FormParser.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace quenlo {
namespace {

class TFontProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(int Color MEMBER Color)
public:
    int Height = 0;
    int Color = 0;
};

class TProbe : public QObject {
    Q_OBJECT
public:
    enum TAlign { alNone, alTop, alClient };
    Q_ENUM(TAlign)
    enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4 };
    Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
    Q_FLAG(TAnchors)

    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(std::string Caption MEMBER Caption)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(TAlign Align MEMBER Align)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(int Color MEMBER Color)
    Q_PROPERTY(std::vector<std::string> Lines MEMBER Lines)
    Q_PROPERTY(QStringList Items MEMBER Items)
    Q_PROPERTY(TFontProbe* Font READ Font)
    Q_PROPERTY(TFontProbe* Missing READ Missing)
    Q_PROPERTY(int Fixed READ Fixed)
    Q_PROPERTY(double Ratio MEMBER Ratio)

    int Left = 0;
    bool Visible = false;
    std::string Caption;
    QString Title;
    TAlign Align = alNone;
    int Color = 0;
    std::vector<std::string> Lines;
    QStringList Items;
    double Ratio = 0;
    TFontProbe FontObject;

    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
    TFontProbe* Font() { return &FontObject; }
    TFontProbe* Missing() const { return nullptr; }
    int Fixed() const { return 7; }

private:
    TAnchors anchors_;
};

std::optional<std::int32_t> TestIdents(std::string_view property, std::string_view ident) {
    if (property.ends_with("Color") && ident == "clRed")
        return 0x000000FF;
    return std::nullopt;
}

void Apply(TProbe& probe, const std::string& line) {
    const FormDescription description =
        ParseFormDescription("object Probe: TProbe\n  " + line + "\nend\n", "TProbe");
    const FormWriteContext context{"TProbe", nullptr, TestIdents, {}};
    WriteFormProperty(&probe, description.Root.Properties.at(0), context);
}

TEST(PropertyWriter, SetsEachKindOfProperty) {
    TProbe probe;
    for (const char* line :
         {"Left = -5", "Visible = TRUE", "Caption = '宋体'", "Title = '宋体'", "Align = alClient",
          "Anchors = [akLeft, akRight]", "Color = clRed", "Font.Height = -12",
          "Font.Color = $00EAEAEA", "Lines = ('' 'a''b')", "Items = ('甲' '乙')"})
        Apply(probe, line);
    EXPECT_EQ(probe.Left, -5);
    EXPECT_TRUE(probe.Visible);
    EXPECT_EQ(probe.Caption, "\xCB\xCE\xCC\xE5");
    EXPECT_EQ(probe.Title, QString::fromUtf8("宋体"));
    EXPECT_EQ(probe.Align, TProbe::alClient);
    EXPECT_EQ(probe.Anchors(), TProbe::TAnchors(TProbe::akLeft | TProbe::akRight));
    EXPECT_EQ(probe.Color, 0xFF);
    EXPECT_EQ(probe.FontObject.Height, -12);
    EXPECT_EQ(probe.FontObject.Color, 0x00EAEAEA);
    EXPECT_EQ(probe.Lines, (std::vector<std::string>{"", "a'b"}));
    EXPECT_EQ(probe.Items, (QStringList{QString::fromUtf8("甲"), QString::fromUtf8("乙")}));

    Apply(probe, "Anchors = []");
    Apply(probe, "Visible = false");
    EXPECT_EQ(probe.Anchors(), TProbe::TAnchors());
    EXPECT_FALSE(probe.Visible);
}

struct WriteErrorCase {
    friend void PrintTo(const WriteErrorCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* line;
    const char* message;
};

class PropertyWriterError : public testing::TestWithParam<WriteErrorCase> {};

TEST_P(PropertyWriterError, SaysWhatAndWhere) {
    TProbe probe;
    try {
        Apply(probe, GetParam().line);
        FAIL() << "no error for " << GetParam().line;
    } catch (const EFormDescriptionError& error) {
        EXPECT_EQ(error.what(),
                  "Form description TProbe, line 2, " + std::string(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PropertyWriterError,
    testing::Values(
        WriteErrorCase{"UnknownProperty", "Colour = 1",
                       "column 3: TProbe has no property \"Colour\""},
        WriteErrorCase{"UnknownNested", "Font.Hieght = 1",
                       "column 3: TFontProbe has no property \"Font.Hieght\""},
        WriteErrorCase{"NotAnObject", "Left.Height = 1",
                       "column 3: \"Left\" is not an object property"},
        WriteErrorCase{"NoObject", "Missing.Height = 1", "column 3: \"Missing\" holds no object"},
        WriteErrorCase{"ReadOnly", "Fixed = 1", "column 3: \"Fixed\" cannot be written"},
        WriteErrorCase{"UnsupportedType", "Ratio = 1",
                       "column 3: \"Ratio\" is of type double, which descriptions cannot set"},
        WriteErrorCase{"StringForInteger", "Left = '1'", "column 10: \"Left\" takes an integer"},
        WriteErrorCase{"UnknownIdent", "Color = clMauve",
                       "column 11: \"clMauve\" is not a known value for \"Color\""},
        WriteErrorCase{"ColourIdentElsewhere", "Left = clRed",
                       "column 10: \"clRed\" is not a known value for \"Left\""},
        WriteErrorCase{"NotABoolean", "Visible = 1", "column 13: \"Visible\" takes True or False"},
        WriteErrorCase{"MisspeltBoolean", "Visible = Ture",
                       "column 13: \"Visible\" takes True or False"},
        WriteErrorCase{"IntegerForString", "Caption = 5", "column 13: \"Caption\" takes a string"},
        WriteErrorCase{"UnknownEnumKey", "Align = alMiddle",
                       "column 11: \"alMiddle\" is not one of alNone, alTop, alClient for "
                       "\"Align\""},
        WriteErrorCase{"SetForEnum", "Align = [alTop]",
                       "column 11: \"Align\" takes one of alNone, alTop, alClient"},
        WriteErrorCase{"UnknownFlag", "Anchors = [akLeft, akBottom]",
                       "column 13: \"akBottom\" is not one of akLeft, akTop, akRight for "
                       "\"Anchors\""},
        WriteErrorCase{"IdentForSet", "Anchors = akLeft",
                       "column 13: \"Anchors\" takes a set of akLeft, akTop, akRight"},
        WriteErrorCase{"StringForList", "Lines = 'a'",
                       "column 11: \"Lines\" takes a list of strings"}),
    [](const testing::TestParamInfo<WriteErrorCase>& info) { return info.param.name; });

} // namespace
} // namespace quenlo

#include "PropertyWriterTest.moc"
