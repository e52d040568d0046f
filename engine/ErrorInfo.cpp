#include "engine/ErrorInfo.h"

namespace vorlix::engine {

namespace {
struct LastError
{
    Result code = result::Ok;
    QString text;
};
thread_local LastError t_lastError;
} // namespace

Result ErrorInfo::fail(Result code, const QString& text)
{
    t_lastError.code = code;
    t_lastError.text = text;
    return code;
}

void ErrorInfo::clear()
{
    t_lastError = LastError();
}

QString ErrorInfo::lastText()
{
    return t_lastError.text;
}

Result ErrorInfo::lastCode()
{
    return t_lastError.code;
}

QString resultName(Result code)
{
    switch (code) {
    case result::Ok: return QStringLiteral("Ok");
    case result::OkFalse: return QStringLiteral("OkFalse");
    case result::InvalidArgument: return QStringLiteral("InvalidArgument");
    case result::FileNotFound: return QStringLiteral("FileNotFound");
    case result::FileUnreadable: return QStringLiteral("FileUnreadable");
    case result::NotAnImage: return QStringLiteral("NotAnImage");
    case result::ImageTooLarge: return QStringLiteral("ImageTooLarge");
    case result::UnknownLanguage: return QStringLiteral("UnknownLanguage");
    case result::NoDocument: return QStringLiteral("NoDocument");
    case result::Cancelled: return QStringLiteral("Cancelled");
    case result::OutOfMemory: return QStringLiteral("OutOfMemory");
    case result::WriteFailed: return QStringLiteral("WriteFailed");
    case result::UnsupportedFormat: return QStringLiteral("UnsupportedFormat");
    case result::NotInitialized: return QStringLiteral("NotInitialized");
    case result::CorruptData: return QStringLiteral("CorruptData");
    case result::RecognitionFailed: return QStringLiteral("RecognitionFailed");
    }
    return QStringLiteral("0x%1").arg(code, 8, 16, QLatin1Char('0'));
}

} // namespace vorlix::engine
