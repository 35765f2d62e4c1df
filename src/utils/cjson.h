#pragma once
// Conversions between JSON texts and objects or arrays, and between texts and
// Base64. Library rows and the settings document are written with json_to_string.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class cjson {
public:
    cjson() = delete;

    // Empty object for an empty text, a parse error or a top level that is not an object.
    static QJsonObject string_to_json(const QString& text);
    static QJsonArray string_to_arry(const QString& text);
    static QString arry_to_string(const QJsonArray& array);
    // Indented, four blanks per level, keys sorted, line break after the closing brace.
    static QString json_to_string(const QJsonObject& object);
    static QString json_format_output(const QString& text);
    static QString json_format_output(const QJsonObject& object);
    static QString qstring_to_base64(const QString& text);
    static QString base64_to_qstring(const QString& text);
};
