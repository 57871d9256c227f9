#include "platform/ui/widgets/ItalianFileList.h"

#include "platform/base/ItalianLocale.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>

namespace kl {

namespace {

// The columns of Qt's file system model.
enum Colonna { Nome = 0, Dimensione = 1, Tipo = 2, DataModifica = 3 };

}  // namespace

QVariant ItalianFileList::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || index.column() == Nome) return QIdentityProxyModel::data(index, role);
    const QModelIndex origine = mapToSource(index);
    const QFileInfo info = files->fileInfo(origine);
    const QLocale& italiano = italian::locale();
    switch (index.column()) {
    case Dimensione: return info.isDir() ? QString() : italiano.formattedDataSize(info.size());
    case Tipo:
        if (info.isDir()) return QStringLiteral("Cartella");
        return info.suffix().isEmpty() ? QStringLiteral("File") : QStringLiteral("File ") + info.suffix().toUpper();
    case DataModifica: {
        const QDateTime quando = files->lastModified(origine);
        if (!quando.isValid()) return QString();
        return italiano.toString(quando,
                                 QStringLiteral("dd/MM/yyyy HH") + italian::timeSeparator() + QStringLiteral("mm"));
    }
    default: return QIdentityProxyModel::data(index, role);
    }
}

}  // namespace kl

#include "moc_ItalianFileList.cpp"
