#include "platform/description/FormParser.h"

#include "base/GbkBytes.h"
#include "platform/description/FormLexer.h"

namespace quenlo {

namespace {

// Deep enough for any real window; keeps corrupt input from exhausting the stack.
constexpr int MaxNesting = 64;

bool IsKeyword(const FormToken& token, const char* keyword) {
    return token.TokenKind == FormToken::Kind::Identifier && SameUpperCased(token.Text, keyword);
}

bool IsSymbol(const FormToken& token, char symbol) {
    return token.TokenKind == FormToken::Kind::Symbol && token.Text[0] == symbol;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string DescribeToken(const FormToken& token) {
    switch (token.TokenKind) {
    case FormToken::Kind::Identifier:
    case FormToken::Kind::Symbol:
        return Quoted(token.Text);
    case FormToken::Kind::Integer:
        return "the number " + std::to_string(token.Integer);
    case FormToken::Kind::String:
        return "a string";
    case FormToken::Kind::EndOfText:
        break;
    }
    return "the end of the description";
}

class Parser {
public:
    Parser(std::string_view text, std::string_view resourceName)
        : lexer_(text, resourceName), token_(lexer_.Next()) {}

    FormBlock ParseDescription() {
        if (!StartsBlock())
            Expected("\"object\", \"inherited\" or \"inline\"");
        FormBlock root = ParseBlock(1);
        if (token_.TokenKind != FormToken::Kind::EndOfText)
            lexer_.Fail(token_.Place, DescribeToken(token_) + " after the final \"end\"");
        return root;
    }

private:
    bool StartsBlock() const {
        return IsKeyword(token_, "object") || IsKeyword(token_, "inherited") ||
               IsKeyword(token_, "inline");
    }

    void Take() { token_ = lexer_.Next(); }

    [[noreturn]] void Expected(std::string_view what) const {
        lexer_.Fail(token_.Place,
                    "expected " + std::string(what) + ", found " + DescribeToken(token_));
    }

    std::string TakeIdentifier(std::string_view what) {
        if (token_.TokenKind != FormToken::Kind::Identifier)
            Expected(what);
        std::string name = std::move(token_.Text);
        Take();
        return name;
    }

    void TakeSymbol(char symbol, std::string_view context) {
        if (!IsSymbol(token_, symbol))
            Expected(Quoted(std::string(1, symbol)) + std::string(context));
        Take();
    }

    static FormBlockKind KindOf(const FormToken& token) {
        if (IsKeyword(token, "inherited"))
            return FormBlockKind::Inherited;
        if (IsKeyword(token, "inline"))
            return FormBlockKind::Inline;
        return FormBlockKind::Object;
    }

    FormBlock ParseBlock(int depth) {
        if (depth > MaxNesting)
            lexer_.Fail(token_.Place,
                        "blocks nested more than " + std::to_string(MaxNesting) + " deep");
        FormBlock block;
        block.Place = token_.Place;
        block.Kind = KindOf(token_);
        Take();
        block.Name = TakeIdentifier("a component name");
        TakeSymbol(':', " after the component name");
        block.ClassName = TakeIdentifier("a class name");
        for (;;) {
            if (IsKeyword(token_, "end")) {
                Take();
                return block;
            }
            if (token_.TokenKind == FormToken::Kind::EndOfText)
                lexer_.Fail(token_.Place, "\"end\" missing for " + Quoted(block.Name) +
                                              " opened at line " +
                                              std::to_string(block.Place.Line));
            if (StartsBlock())
                block.Children.push_back(ParseBlock(depth + 1));
            else
                block.Properties.push_back(ParseProperty());
        }
    }

    FormProperty ParseProperty() {
        FormProperty property;
        property.Place = token_.Place;
        property.Path.push_back(TakeIdentifier("a property name, a block or \"end\""));
        while (IsSymbol(token_, '.')) {
            Take();
            property.Path.push_back(TakeIdentifier("a property name after \".\""));
        }
        TakeSymbol('=', " after " + Quoted(JoinPath(property.Path)));
        property.Value = ParseValue();
        return property;
    }

    FormValue ParseValue() {
        FormValue value;
        value.Place = token_.Place;
        switch (token_.TokenKind) {
        case FormToken::Kind::Integer:
            value.ValueKind = FormValue::Kind::Integer;
            value.Integer = token_.Integer;
            Take();
            return value;
        case FormToken::Kind::Identifier:
            if (StartsBlock() || IsKeyword(token_, "end"))
                Expected("a value");
            value.ValueKind = FormValue::Kind::Identifier;
            value.Text = TakeIdentifier("a value");
            return value;
        case FormToken::Kind::String:
            value.ValueKind = FormValue::Kind::String;
            value.Text = std::move(token_.Text);
            Take();
            return value;
        default:
            break;
        }
        if (IsSymbol(token_, '['))
            return ParseSet(value);
        if (IsSymbol(token_, '('))
            return ParseStringList(value);
        Expected("a value");
    }

    FormValue ParseSet(FormValue value) {
        value.ValueKind = FormValue::Kind::Set;
        Take();
        if (IsSymbol(token_, ']')) {
            Take();
            return value;
        }
        for (;;) {
            value.Items.push_back(TakeIdentifier("a set member"));
            if (IsSymbol(token_, ']')) {
                Take();
                return value;
            }
            TakeSymbol(',', " or \"]\" in the set");
        }
    }

    FormValue ParseStringList(FormValue value) {
        value.ValueKind = FormValue::Kind::StringList;
        Take();
        while (token_.TokenKind == FormToken::Kind::String) {
            value.Items.push_back(std::move(token_.Text));
            Take();
        }
        TakeSymbol(')', " or a string in the list");
        return value;
    }

    FormLexer lexer_;
    FormToken token_;
};

} // namespace

FormDescription ParseFormDescription(std::string_view text, std::string_view resourceName) {
    FormDescription description;
    description.ResourceName = resourceName;
    description.Root = Parser(text, resourceName).ParseDescription();
    return description;
}

} // namespace quenlo
