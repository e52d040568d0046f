#include "engine/RecognizerModule.h"

#include "engine/ErrorInfo.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace vorlix::engine {

namespace {

using Factory = Recognizer* (*)(const QString&, const QString&);

struct Loaded
{
    Factory factory = nullptr;
    QString error;
};

// Only beside this library, where both the build tree and an installation
// put it: code is never loaded from a folder outside the library's own, such
// as a build folder that may be writable by anyone.
QStringList candidates()
{
    QStringList out;
    Dl_info info = {};
    if (dladdr(reinterpret_cast<void*>(&RecognizerModule::fileName), &info) && info.dli_fname)
        out << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir().filePath(RecognizerModule::fileName());
    return out;
}

const Loaded& load()
{
    static Loaded loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        // Keep a limit the user chose; the module is never unloaded, as the
        // runtimes it pulls in do not survive being unloaded.
        ::setenv("OMP_THREAD_LIMIT", "1", 0);
        QStringList tried;
        for (const QString& path : candidates()) {
            if (!QFileInfo::exists(path)) {
                tried << path;
                continue;
            }
            void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                loaded.error = QStringLiteral("Cannot load the recogniser module \"%1\": %2")
                                   .arg(path, QString::fromLocal8Bit(dlerror()));
                return;
            }
            loaded.factory = reinterpret_cast<Factory>(dlsym(handle, "vorlix_create_recognizer"));
            if (!loaded.factory)
                loaded.error = QStringLiteral("\"%1\" is not a recogniser module").arg(path);
            return;
        }
        loaded.error = QStringLiteral("The recogniser module is missing (looked for %1)").arg(tried.join(QStringLiteral(", ")));
    });
    return loaded;
}

} // namespace

QString RecognizerModule::fileName()
{
    return QStringLiteral("libvorlixengine_ocr.so");
}

std::unique_ptr<Recognizer> RecognizerModule::create(const QString& dataPath, const QString& dataCodes, Result& code)
{
    const Loaded& loaded = load();
    if (!loaded.factory) {
        code = ErrorInfo::fail(result::NotInitialized, loaded.error);
        return nullptr;
    }
    std::unique_ptr<Recognizer> r(loaded.factory(dataPath, dataCodes));
    if (!r) {
        code = ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory for a recogniser"));
        return nullptr;
    }
    code = result::Ok;
    return r;
}

} // namespace vorlix::engine
