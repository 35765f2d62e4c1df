/*
 * Converts between JSON text and Qt's JSON values, and between text and Base64; both readers
 * answer a failure with an empty value, so a caller cannot tell bad input from an empty document.
 */
#include "cjson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
// Null document for an empty text or a parse error.
QJsonDocument parse(const QString& text) {
    if (text.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? doc : QJsonDocument();
}
}  // namespace

QJsonObject cjson::string_to_json(const QString& text) {
    const QJsonDocument doc = parse(text);
    return doc.isObject() ? doc.object() : QJsonObject();
}

QJsonArray cjson::string_to_arry(const QString& text) {
    const QJsonDocument doc = parse(text);
    return doc.isArray() ? doc.array() : QJsonArray();
}

QString cjson::arry_to_string(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString cjson::json_to_string(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString cjson::json_format_output(const QString& text) {
    const QJsonObject object = string_to_json(text);
    // Text that does not parse, is no object, or is an object without members gives an empty
    // string here, while the overload below prints an empty object as braces.
    if (object.isEmpty())
        return {};
    return json_to_string(object);
}

QString cjson::json_format_output(const QJsonObject& object) {
    return json_to_string(object);
}

QString cjson::qstring_to_base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString cjson::base64_to_qstring(const QString& text) {
    // The length is capped at the decoded size, so data without a NUL is taken whole. For example
    // YQBi decodes to a, NUL, b and gives back just a.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    // Read as a C string: stop at the first NUL.
    return QString::fromUtf8(bytes.constData(), static_cast<int>(qstrnlen(bytes.constData(), bytes.size())));
}
