#include "selection/windows/GridCaptions.h"

GridCaptions::GridCaptions(QStringList captions, QObject* parent)
    : QIdentityProxyModel(parent), captions_(std::move(captions)) {}

void GridCaptions::setCaption(int column, const QString& caption) {
    while (captions_.size() <= column) captions_ << QString();
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant GridCaptions::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < captions_.size() &&
        !captions_[section].isEmpty())
        return captions_[section];
    return QIdentityProxyModel::headerData(section, orientation, role);
}

#include "moc_GridCaptions.cpp"
