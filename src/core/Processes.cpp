#include "core/Processes.h"

#include "platform/base/ProgramPath.h"
#include "platform/base/VbConvert.h"
#include "platform/sys/FileMove.h"
#include "platform/sys/StartedProcess.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The file named by a command that opens it in the system's text editor
// ("notepad <path>", the path possibly in quotes and with blanks); empty for
// any other command.
QString editedTextFile(const QString& command) {
    static const QRegularExpression editor(QStringLiteral(R"(^\s*notepad(\.exe)?\s+(.*\S)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = editor.match(command);
    if (!match.hasMatch()) return {};
    QString path = match.captured(2);
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) path = path.mid(1, path.size() - 2);
    return path;
}

// The style is taken from a 16- or 32-bit integer or a floating-point
// number; any other value (missing, text, Boolean...) gives the default.
int windowStyle(const kl::Variant& style) {
    using T = kl::Variant::Type;
    switch (style.type()) {
    case T::Integer:
    case T::Long:
    case T::Single:
    case T::Double: return kl::CInt(style);
    default: return kl::NormalFocusWindow;
    }
}

}  // namespace

long ShellAttendi(const QString& comando, const kl::Variant& stileFinestra) {
    const int style = windowStyle(stileFinestra);
    const QString textFile = editedTextFile(comando);
    if (!textFile.isEmpty()) {
        const QString path = kl::programpath::resolve(textFile);
        kl::showTextFile(path, QFileInfo(path).fileName());
        return 0;
    }
    kl::StartedProcess process(comando, style);
    process.waitWhileYielding();
    return 0;
}

void SpostaFile(const QString& origine, const QString& destinazione, kl::FolderSync sync) {
    kl::moveFile(kl::programpath::resolve(origine), kl::programpath::resolve(destinazione), sync);
}
