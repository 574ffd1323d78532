/*
 * Extends the basic bag fixture with what job tests need: a catalogue table, a current vehicle,
 * and rows for jobs and their parts. Constructing the state opens the catalogue database and
 * creates its table; the helpers then add rows with plain SQL. Catalogue rows go to the vehicle
 * database, jobs and job lines to the user's own. The helpers agree on catalogue A100 and the car
 * name Sedan by default, so rows and vehicle match unless a test says otherwise.
 */
#pragma once

// A bag state with jobs, a current vehicle and the candidate lines of its catalogue.

#include "ShopTestSupport.h"

#include "platform/Database.h"

#include <QStringList>

namespace shoptest {

// One line of MDBCDM03 as a test writes it.
struct CatalogLine {
    QString group{}, key{}, pnc{}, partNo{}, name{};
    // Stored as given and not worked out from the list of options, so a test that fills the list
    // has to set this as well.
    int optionCount = 0;
    QString from{}, to{};
    QStringList options{}; // CDOP01.. in order
    QStringList ucc{};     // CDUC01.. in order
    QString remark{}, quantity{};
};

struct JobState : BagState {
    JobState() {
        s.g_DbPC = platform::Database::open(app.data("PC/A100.mdb"));
        QString columns = "CDBPNO TEXT, CDGRNO TEXT, CDKEY1 TEXT, CDPNCD TEXT, CDPTNO TEXT, CDOPCT INTEGER, "
                          "CDEFIN TEXT DEFAULT '', CDEFOT TEXT DEFAULT '', PNLGEG TEXT DEFAULT '', "
                          "PNLGKR TEXT DEFAULT '', CDREMK TEXT DEFAULT '', CDCQTY TEXT DEFAULT ''";
        // The numbers are padded to two digits, giving CDUC01 to CDUC10 and, below, CDOP01 to
        // CDOP30. catalogLine builds its column names in the same way, and the two must stay in
        // step.
        for (int i = 1; i <= 10; ++i)
            columns += QString(", CDUC%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        for (int i = 1; i <= 30; ++i)
            columns += QString(", CDOP%1 TEXT DEFAULT ''").arg(i, 2, 10, QChar('0'));
        s.g_DbPC->execute("CREATE TABLE IF NOT EXISTS MDBCDM03 (" + columns + ")");
    }
    // Sets the whole vehicle each time: a second call without arguments also clears the VIN,
    // options and date of the first.
    void vehicle(const QString& vin = QString(), const QString& options = QString(),
                 const QString& date = QString()) {
        s.car.i_BPCNo = "A100";
        s.car.i_CarNm = "Sedan";
        s.car.i_CarGB = "SD";
        s.car.i_optCarGB = "S1";
        s.car.i_PKGb = "K";
        s.car.i_VIN = vin;
        s.car.i_OptStr = options;
        s.car.i_PDate = date;
    }
    void catalogLine(const CatalogLine& l) {
        QString cols =
            "CDBPNO, CDGRNO, CDKEY1, CDPNCD, CDPTNO, CDOPCT, CDEFIN, CDEFOT, PNLGEG, CDREMK, CDCQTY";
        // The marks follow the order of the columns above, with the catalogue number fixed in the
        // text. The parameters below must keep that order too; the name goes to PNLGEG.
        QString marks = "'A100', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10";
        platform::SqlParams p{l.group, l.key, l.pnc,  l.partNo, l.optionCount,
                              l.from,  l.to,  l.name, l.remark, l.quantity};
        // The value is added before its mark is written, so the size of the list is its number:
        // after the ten fixed values the first option is CDOP01 with ?11. With two options the
        // first UCC value then gets ?13. More than 30 options or 10 UCC values would name columns
        // the table does not have.
        for (int i = 0; i < l.options.size(); ++i) {
            cols += QString(", CDOP%1").arg(i + 1, 2, 10, QChar('0'));
            p.push_back(l.options[i]);
            marks += QString(", ?%1").arg(p.size());
        }
        for (int i = 0; i < l.ucc.size(); ++i) {
            cols += QString(", CDUC%1").arg(i + 1, 2, 10, QChar('0'));
            p.push_back(l.ucc[i]);
            marks += QString(", ?%1").arg(p.size());
        }
        s.g_DbPC->execute("INSERT INTO MDBCDM03 (" + cols + ") VALUES (" + marks + ")", p);
    }
    void job(const QString& code, const QString& mode, const QString& desc = "Job") {
        s.g_DbUser->execute(
            "INSERT INTO JOBTITLE (JTCODE, JTDESC, JTDATE, JTMODE) VALUES (?1, ?2, '20261231', ?3)",
            {code, desc, mode});
    }
    // Adds just the part line. The title row comes from job, so a test that needs both must call
    // both with the same code.
    void jobLine(const QString& code, const QString& partNo, const QString& pnc, int qty = 1,
                 const QString& car = "Sedan", const QString& catalog = "A100") {
        s.g_DbUser->execute("INSERT INTO JOBLIST (JCCODE, JCBPCNO, JCCARNM, JCPTNO, JCPNAME, JCPNC, JCQTY) "
                            "VALUES (?1, ?2, ?3, ?4, 'Name', ?5, ?6)",
                            {code, catalog, car, partNo, pnc, qty});
    }
    // The condition goes into the SQL as it is, so text values in it need their own quotes. The
    // default 1 is true for each row and counts them all.
    int jobLines(const QString& where = "1") {
        return s.g_DbUser->scalar("SELECT COUNT(*) FROM JOBLIST WHERE " + where).toInt();
    }
};

} // namespace shoptest
