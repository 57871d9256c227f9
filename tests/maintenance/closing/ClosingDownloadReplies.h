#pragma once

#include "ClosingFixture.h"
#include "support/ServiceStandInReply.h"
#include "support/fixtures/FixtureDossier.h"

#include <QList>
#include <QMap>

// The six files of a closing declaration of 2010 of the fixture's course, as
// the download service sends them back: one receipt with a quote share and
// a flat-rate CIF share, one CIF share, the course's period-99 rows.
inline QList<kl::test::ContainerFile> closingDownloadFiles() {
    const QString corso = QString::number(kl::test::fixture::kCorso);
    const auto riga = [](const QMap<int, QString>& campi) { return recordScarico(campi).toLatin1(); };
    return {
        {"PROVVI_GIUSTIFICATIVI.txt",
         {riga({{2, "A"},
                {3, "417"},
                {4, "C100"},
                {5, "1"},
                {6, "F9"},
                {7, "Docenza"},
                {8, "15/03/2010"},
                {10, "RSSMRA"},
                {12, "1000.00"},
                {13, "0"},
                {14, "0"},
                {15, "1000.00"},
                {28, "N"}})}},
        {"PROVVI_QUOTE_PARTE.txt",
         {riga({{2, "A"}, {3, "417"}, {4, "C100"}, {5, corso}, {12, "B"}, {13, "2"}, {14, "600.00"}}),
          riga({{2, "A"}, {3, "417"}, {4, "000000"}, {5, corso}, {12, "e"}, {13, "31"}, {14, "40.00"}, {25, "2010"}})}},
        {"PROVVI_QUOTE_PARTE_CIF.txt",
         {riga({{2, "A"}, {3, "417"}, {4, "C100"}, {5, "e"}, {6, "31"}, {7, "100.00"}, {14, "2010"}})}},
        {"PROVVI_ATTIVITA.txt",
         {riga({{2, corso}, {11, "3"}, {12, "4"}, {13, "1500.50"}, {19, "011"}, {20, "55"}, {23, "2010"}})}},
        {"PROVVI_AZIENDA.txt", {riga({{2, corso}, {3, "2010"}, {5, "1"}, {6, "2"}, {7, "3"}, {8, "2"}})}},
        {"PROVVI_SPESA.txt", {riga({{2, corso}, {4, "2"}, {5, "1"}, {6, "10"}, {7, "1500.5"}, {12, "2010"}})}},
    };
}
