#include "core/ReceiptsConnection.h"

#include "ChecksFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ini/IniFile.h"

namespace {

using ReceiptsConnectionTest = ChecksFixture;

TEST_F(ReceiptsConnectionTest, OpensANewConnectionWithThePasswordOfTheSettings) {
    build();
    const auto previous = g_cnVX7310;
    ApriConnessioneVX7310("Multiutenza");
    ASSERT_NE(g_cnVX7310, nullptr);
    EXPECT_NE(g_cnVX7310, previous);
    EXPECT_FALSE(previous->isOpen());
    EXPECT_TRUE(g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->options().exclusive);
    EXPECT_EQ(g_cnVX7310->name(), program.receiptsDatabasePath());

    ApriConnessioneVX7310("esclusivo");
    EXPECT_TRUE(g_cnVX7310->options().exclusive);

    ChiudiConnessioneVX7310();
    EXPECT_EQ(g_cnVX7310, nullptr);
    ChiudiConnessioneVX7310();  // nothing open: nothing to do
}

TEST_F(ReceiptsConnectionTest, AFailedOpeningLeavesNoConnection) {
    build();
    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "Password_VX7310", "sbagliata");
    EXPECT_EQ(errorNumberOf([] { ApriConnessioneVX7310("MULTIUTENZA"); }), kl::dberr::InvalidPassword);
    EXPECT_EQ(g_cnVX7310, nullptr);

    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    EXPECT_EQ(errorNumberOf([] { ApriConnessioneVX7310("MULTIUTENZA"); }), kl::dberr::FileNotFound);
    EXPECT_EQ(g_cnVX7310, nullptr);
}

}  // namespace
