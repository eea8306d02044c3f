/*
 * Converts a small tag markup to Qt rich text or to plain text. Walk scans the string once and
 * sends each text character and each tag that ParseTag accepts to two callbacks; ToQtRichText
 * escapes the characters and keeps a stack of open tags, while ToPlainText drops the tags and
 * keeps the rest. A rejected tag comes out as ordinary characters, so bad input stays visible. The
 * stack keeps the output properly nested even when the markup is not.
 */
#include "rich_text.h"

#include <QColor>

#include <vector>

namespace {
enum class TagKind { Bold, Italic, Size, Color };

struct Tag {
    TagKind kind;
    QString open;  // the Qt rich text that opens it
};

struct Parsed {
    bool closing = false;
    Tag tag;
};

const char* CloseOf(TagKind kind) {
    switch (kind) {
        case TagKind::Bold: return "</b>";
        case TagKind::Italic: return "</i>";
        case TagKind::Size:
        case TagKind::Color: return "</span>";
    }
    return "";
}

// The colour of a <color=…> value, or an invalid colour.
QColor ParseColor(QString value) {
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
    if (value.startsWith(u'#') && value.size() == 9) value.chop(2);  // #rrggbbaa: alpha dropped
    // Only three or six hex digits pass, since Qt would also read longer forms; an eight-digit
    // value is down to six by now, so #11223344 has become #112233.
    if (value.startsWith(u'#') && value.size() != 4 && value.size() != 7) return {};
    return QColor::isValidColorName(value) ? QColor::fromString(value) : QColor();
}

// Reads the tag between '<' and '>' (exclusive); false when it is not one of the markup's.
bool ParseTag(const QString& body, Parsed& out) {
    out.closing = body.startsWith(u'/');
    const QString name = out.closing ? body.mid(1) : body;
    if (name == u"b" || name == u"i") {
        const bool bold = name == u"b";
        out.tag = {bold ? TagKind::Bold : TagKind::Italic, bold ? QStringLiteral("<b>") : QStringLiteral("<i>")};
        return true;
    }
    if (out.closing) {
        // A closing tag needs only its kind, which is what the search through the open tags
        // compares.
        if (name == u"size") out.tag = {TagKind::Size, {}};
        else if (name == u"color") out.tag = {TagKind::Color, {}};
        else return false;
        return true;
    }
    if (name.startsWith(u"size=")) {
        bool ok = false;
        const double size = name.mid(5).toDouble(&ok);
        if (!ok || size <= 0) return false;
        out.tag = {TagKind::Size, QStringLiteral("<span style=\"font-size:%1px\">").arg(size)};
        return true;
    }
    if (name.startsWith(u"color=")) {
        const QColor color = ParseColor(name.mid(6));
        if (!color.isValid()) return false;
        out.tag = {TagKind::Color, QStringLiteral("<span style=\"color:%1\">").arg(color.name())};
        return true;
    }
    return false;
}

// Walks the markup, handing text runs and recognised tags to the callbacks.
template <class OnText, class OnTag>
void Walk(const QString& markup, OnText onText, OnTag onTag) {
    qsizetype i = 0;
    while (i < markup.size()) {
        if (markup[i] == u'<') {
            const qsizetype end = markup.indexOf(u'>', i + 1);
            const qsizetype nextOpen = markup.indexOf(u'<', i + 1);
            Parsed parsed;
            // With another '<' before the next '>', this one counts as text, so a stray less-than
            // sign does not swallow the tag after it. Without a '>' end is -1 and the first test
            // fails.
            if (end > i && (nextOpen < 0 || nextOpen > end) && ParseTag(markup.mid(i + 1, end - i - 1), parsed)) {
                onTag(parsed);
                i = end + 1;
                continue;
            }
        }
        onText(markup[i]);
        ++i;
    }
}
}  // namespace

QString RichText::ToQtRichText(const QString& markup) {
    QString out;
    out.reserve(markup.size() + 32);
    std::vector<Tag> open;
    bool lineStartOrSpace = true;
    const auto onText = [&](QChar c) {
        const bool space = c == u' ' || c == u'\t';
        if (space) {
            // Rich text collapses runs of blanks, so a blank at a line start or after another
            // blank is made non-breaking: two spaces inside a line become a plain one, where the
            // line can still wrap, and a non-breaking one.
            out += lineStartOrSpace ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
        } else if (c == u'\n') {
            out += QStringLiteral("<br/>");
        } else if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else if (c == u'"') {
            out += QStringLiteral("&quot;");
        } else if (c != u'\r') {
            out += c;
        }
        lineStartOrSpace = space || c == u'\n';
    };
    const auto onTag = [&](const Parsed& p) {
        if (!p.closing) {
            out += p.tag.open;
            open.push_back(p.tag);
            return;
        }
        // Close the innermost tag of that kind; tags opened inside it are closed and reopened.
        qsizetype match = -1;
        for (qsizetype k = qsizetype(open.size()) - 1; k >= 0; --k) {
            if (open[size_t(k)].kind == p.tag.kind) {
                match = k;
                break;
            }
        }
        if (match < 0) return;
        // Spans must close in reverse order of opening. With b and then i open, closing b writes
        // the ends of i and b, removes b from the stack and writes the start of i again.
        for (qsizetype k = qsizetype(open.size()) - 1; k >= match; --k) out += QLatin1String(CloseOf(open[size_t(k)].kind));
        open.erase(open.begin() + match);
        for (size_t k = size_t(match); k < open.size(); ++k) out += open[k].open;
    };
    Walk(markup, onText, onTag);
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += QLatin1String(CloseOf(it->kind));
    return out;
}

QString RichText::ToPlainText(const QString& markup) {
    QString out;
    Walk(markup, [&](QChar c) { out += c; }, [](const Parsed&) {});
    return out;
}
