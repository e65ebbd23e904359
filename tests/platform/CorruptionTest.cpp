#include "DescriptionFolder.h"
#include "TestApplication.h"
#include "TestForms.h"

#include "platform/core/Resources.h"
#include "platform/description/FormError.h"
#include "platform/description/FormParser.h"

#include <QDir>
#include <gtest/gtest.h>

// Truncated and corrupted descriptions: each one either loads or fails with an error that names
// the resource, line and column; nothing crashes (the sanitizer build watches memory too).

namespace {

void ExpectSaysWhere(const quenlo::EFormDescriptionError& error, const std::string& variant) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("Form description T") &&
                message.find(", line ") != std::string::npos &&
                message.find(", column ") != std::string::npos)
        << message << "\nfor:\n"
        << variant;
}

// Every truncation, and at each position one replaced and one deleted byte.
std::vector<std::string> Variants(const std::string& text) {
    static const char replacements[] = {'\'',   '=', '\n', '[', '(', '#', 'x', '\0',
                                        '\xFF', '-', ']',  ':', '.', '$', '9', ' '};
    std::vector<std::string> variants;
    for (size_t i = 0; i < text.size(); ++i) {
        variants.push_back(text.substr(0, i));
        std::string replaced = text;
        replaced[i] = replacements[i % sizeof replacements];
        variants.push_back(replaced);
        variants.push_back(text.substr(0, i) + text.substr(i + 1));
    }
    return variants;
}

TEST(FormReaderCorruption, LoadsOrSaysWhereForEveryDamagedDescription) {
    RegisterTestClasses();
    const std::pair<const char*, const char*> descriptions[] = {
        {"TTestBaseForm", TestBaseFormText},
        {"TTestForm", TestFormText},
        {"TTestFrame", TestFrameText},
    };
    DescriptionFolder folder;
    for (const auto& [className, text] : descriptions)
        folder.Write(className, text);
    for (const auto& [damagedClass, damagedText] : descriptions) {
        for (const std::string& variant : Variants(damagedText)) {
            folder.Write(damagedClass, variant);
            try {
                TOwnedPtr<TTestForm> form(TComponent::Create<TTestForm>(nullptr));
            } catch (const quenlo::EFormDescriptionError& error) {
                ExpectSaysWhere(error, variant);
            }
        }
        folder.Write(damagedClass, damagedText);
    }
}

// The program's own descriptions, parsed only (their classes live in other layers).
TEST(FormReaderCorruption, ParsesOrSaysWhereForDamagedProgramDescriptions) {
    const QDir forms(QString::fromStdString(quenlo::ResourceRoot()) + "/Form");
    for (const QString& name : forms.entryList(QDir::Files)) {
        const std::string className = name.toStdString();
        const auto stream = quenlo::OpenResource("Form", className);
        for (const std::string& variant : Variants(std::string(stream->Remaining()))) {
            try {
                quenlo::ParseFormDescription(variant, className);
            } catch (const quenlo::EFormDescriptionError& error) {
                ExpectSaysWhere(error, variant);
            }
        }
    }
}

} // namespace
