#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {

// clang-format off
Tables settingsTables() {
    return {
        shared("options", {
            text("param", 40), memo("value"),
            text("type", 1), // L logical, N number, Y currency, anything else text
            memo("comments"), logical("public")}), // public: the options editor shows it

        // The auditor: one row.
        shared("user", {
            text("firstname", 21), text("lastname", 21), number("userno", 0, 6), text("title", 31),
            logical("superuser")}),

        // The home jurisdiction's rules, the rates in percent: one row.
        shared("stateinfo", {
            text("statename", 100),
            neverNegative(number("iftainterestrate", 3, 4)), neverNegative(number("iftapenaltyrate", 3, 4)),
            neverNegative(number("irpinterestrate", 3, 4)), neverNegative(number("irppenaltyrate", 3, 4)),
            neverNegative(number("iftaminpenalty", 2, 3)), neverNegative(number("irpminpenalty", 2, 3))}),

        // Texts for all audits: one row.
        shared("comments", {
            memo("engage2"), memo("engage4"), // the IFTA and the IRP engagement letter
            memo("engage9"), // the folder of the last merged backup
            memo("engage11")}), // report footnotes

        // The trip map's options: one row.
        shared("optionstrips", {
            numbered(logical, "op", 17), // the check boxes of the options window
            number("opnumcolors", 0, 3), number("oplevel", 0, 1), text("oproutemethod", 20),
            each(logical, "opshowcity opshowgps")}),

        shared("files", {text("exe", 20), text("path", 1024)}), // where other programs are
        shared("setup", {text("key_name", 40), memo("value")}),

        // What a form remembers from one opening to the next.
        shared("prefs", {
            text("type", 4), text("name", 40),
            number("top", 0, 6), number("left", 0, 6), number("width", 0, 6), number("height", 0, 6)}),

        // The tables that the per-table transfer carries for each tax type.
        shared("tables", {
            text("audit_code", 2), text("tablename", 30),
            text("tempname", 30), // stem of the transfer file
            text("disptxt", 100)}), // line for the log
    };
}
// clang-format on

} // namespace ordavo::schema
