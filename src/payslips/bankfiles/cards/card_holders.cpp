// Reading the card holders of the card and wallet files.
#include "payslips/bankfiles/cards/card_holders.h"

#include "platform/db/table/table.h"

namespace velder {

// Reads employees' master records into CardHolder values and wraps them in a common writer for
// card and wallet files. writeCardFile installs the line builder; when that runs, it loads the
// holders of the batch's rows, puts the head lines first and calls the given function for a row
// with its holder. Rows and holders are matched by employee number.
CardHolder cardHolderOf(Table &master)
{
    const auto text = [&master](const char *name) { return master.field(name).asString(); };
    CardHolder holder{text("Volle voorname"),
                      text("Handelsnaam"),
                      text("Voorletters"),
                      text("Posadreslyn1"),
                      text("Posadreslyn2"),
                      text("ResCity"),
                      text("Poskode"),
                      text("Epos"),
                      text("Werktel"),
                      text("Cell"),
                      master.field("Geboortedatum").asDate(),
                      text("ID nommer"),
                      text("Paspoortno"),
                      text("PasspCountry"),
                      text("Geslag"),
                      text("Designation"),
                      text("PostalBoxNo"),
                      text("POBranch"),
                      text("BusStreetnr"),
                      text("BusStreet"),
                      text("BusSuburb"),
                      {}};
    // The first wallet comes from field Verw11 and the tenth from Verw20.
    for (std::size_t line = 0; line < holder.wallets.size(); ++line)
        holder.wallets[line] = master.field(QStringLiteral("Verw%1").arg(11 + line)).asString();
    return holder;
}

std::map<qint64, CardHolder> cardHolders(Session &session, DataModule &data,
                                         const QList<PaymentRow> &rows)
{
    std::map<qint64, CardHolder> holders;
    readMasterRecords(session, data, rows, [&holders](const PaymentRow &row, Table &master) {
        // A number that comes up twice keeps the record read last.
        holders[row.number] = cardHolderOf(master);
    });
    return holders;
}

QString csvText(const QString &text, bool &changed)
{
    const QString safe = withoutSeparators(text);
    // The flag is set but not cleared, so one flag can be passed through all the texts of a line.
    if (safe != text)
        changed = true;
    return safe;
}

std::optional<PaymentBatch> writeCardFile(Session &session, DataModule &data, PaymentFile file,
                                          const std::function<QStringList()> &head,
                                          const CardLine &line)
{
    // Filled while file.lines runs, so it is still empty when writeCsvPaymentFile is called and
    // has to stay alive until that returns.
    QStringList changed;
    file.lines = [&](const PaymentBatch &batch) {
        const std::map<qint64, CardHolder> holders = cardHolders(session, data, batch.rows);
        QStringList lines = head();
        lines += csvLines(
            batch.rows,
            [&](const PaymentRow &row, bool &lost) {
                // at() throws when no holder was read for the row's number, rather than making an
                // empty one.
                return line(row, holders.at(row.number), lost);
            },
            changed);
        return lines;
    };
    return writeCsvPaymentFile(session, data, file, changed);
}

} // namespace velder
