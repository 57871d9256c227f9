#pragma once

#include "platform/report/ReportDefinition.h"

#include <QByteArray>
#include <QString>

namespace kl::report {

// Reads a report definition file: XML, one file per report, named after the
// report. Lengths are twips.
//
//   <report orientation="portrait|landscape" font="Arial" size="10">
//     <data source="QryRiepilogo" alias="OtherName,..."/>   table or stored query
//     <sort column="CodVoceSpesa"/>                          order after the groups
//     <parameter name="TipoStampa" default=""/>              a named parameter
//     <pageHeader> <reportHeader> <detail> <reportFooter> <pageFooter>
//     <group column="IdAttivita"> <header>...</header> <footer>...</footer> </group>
//   </report>
//
// A band holds <row height="..."> lines and <rule x1="" x2="" height=""/>.
// A row holds items, each with x, width, align (left|right|center), format
// (a Format pattern) and font, size, bold, italic, underline:
//   <text>fixed text</text>  <field column=""/>  <param name=""/>
//   <sum column=""/>  <count column=""/> (column optional)  <page>Pagina </page>
// Sums and counts go in group and report headers and footers only; <param>
// names a declared parameter. Any other element or attribute is refused, so
// a misspelt name never passes unnoticed; so is a length (x, width, height,
// x1, x2) that is no number from 0 to 32767 twips and a size that is no
// number from 1 to 1638 points. Errors: err::ReportFileNotFound,
// err::InvalidDefinition (the message names the file, the line and what is
// wrong).
ReportDefinition readReportDefinition(const QString& path);
// `file` names the definition in messages (the report's name when empty).
ReportDefinition parseReportDefinition(const QByteArray& xml, const QString& name, const QString& file = {});

}  // namespace kl::report
