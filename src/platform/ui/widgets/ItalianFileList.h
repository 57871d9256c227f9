#pragma once

#include <QIdentityProxyModel>

namespace kl {

// The file list of the program's file dialogs (Qt's own dialog) as an
// Italian user reads it, whatever the machine's locale: sizes with the
// decimal comma, a folder's kind "Cartella", a file's "File" and its
// extension, dates as "dd/mm/yyyy hh.mm". Qt's list takes these from the
// system's locale and its own English words.
class ItalianFileList : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace kl
