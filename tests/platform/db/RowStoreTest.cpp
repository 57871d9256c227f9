#include "platform/db/RowStore.h"

#include "platform/db/DbConstants.h"

#include <gtest/gtest.h>

using kl::Variant;
using kl::db::RowStore;

TEST(RowStore, KeepsEveryKindOfValueAcrossBlocks) {
    RowStore store(3);
    const QString longText(70000, QChar(0x00E8));  // longer than a block, not ASCII
    const int rows = 5000;
    for (int i = 0; i < rows; ++i) {
        const int r = store.addRow();
        store.set(r, 0, Variant(QStringLiteral("riga %1 è").arg(i)));
        store.set(r, 1, i % 2 ? Variant::fromCurrencyScaled(i) : Variant(QDate(2009, 12, 31)));
        if (i % 3 == 0) store.set(r, 2, Variant(QString()));
    }
    store.set(7, 2, Variant(longText));
    store.set(8, 2, Variant(QByteArray("\x01\x02", 2)));
    for (int i = 0; i < rows; ++i) {
        ASSERT_EQ(store.get(i, 0), Variant(QStringLiteral("riga %1 è").arg(i))) << i;
        ASSERT_EQ(store.get(i, 1), i % 2 ? Variant::fromCurrencyScaled(i) : Variant(QDate(2009, 12, 31))) << i;
    }
    EXPECT_EQ(store.get(3, 2), Variant(QString())) << "an empty text is a text, not Null";
    EXPECT_TRUE(store.get(4, 2).isNull());
    EXPECT_EQ(store.get(7, 2), Variant(longText));
    EXPECT_EQ(store.get(8, 2), Variant(QByteArray("\x01\x02", 2)));

    // Written again: shorter, longer, Null, then text again.
    store.set(10, 0, Variant("x"));
    store.set(11, 0, Variant(QString(300, 'y')));
    store.set(12, 0, Variant::null());
    store.set(13, 0, Variant::null());
    store.set(13, 0, Variant("again"));
    EXPECT_EQ(store.get(10, 0), Variant("x"));
    EXPECT_EQ(store.get(11, 0), Variant(QString(300, 'y')));
    EXPECT_TRUE(store.get(12, 0).isNull());
    EXPECT_EQ(store.get(13, 0), Variant("again"));
    EXPECT_EQ(store.get(14, 0), Variant(QStringLiteral("riga 14 è")));
}
