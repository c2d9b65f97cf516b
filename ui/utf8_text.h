#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

// The one crossing between the model's UTF-8 texts and Qt's strings. It keeps
// every character, a leading byte-order mark included (QString::fromUtf8
// drops one), so that a field holds exactly the text the model holds.
namespace ui {

inline QString FromUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace ui
