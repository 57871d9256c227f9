#pragma once

#include <QIdentityProxyModel>
#include <QStringList>

// The captions a data-bound grid shows over its query's columns, by
// position; a column without a caption shows its field name.
class GridCaptions : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit GridCaptions(QStringList captions, QObject* parent = nullptr);

    void setCaption(int column, const QString& caption);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
};
