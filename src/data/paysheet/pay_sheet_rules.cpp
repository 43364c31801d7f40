// The pay sheet's record rules, attached to the data module's paySheet.
#include "data/paysheet/pay_sheet_rules.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "data/key_rules.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/money/rounding.h"

#include <memory>

namespace velder {

namespace {

// The names of the numbered line fields, made once: every read of a row
// works the row out afresh.  A deduction line's balance is the one the debt
// pairing gives it.
struct LineFieldNames {
    std::array<QString, 10> Hoev, Tarief, Bedrag, lineAmounts, Balance;
    LineFieldNames()
        : Hoev(paySheetLineFields().Hoev), Tarief(paySheetLineFields().Tarief),
          Bedrag(paySheetLineFields().Bedrag), lineAmounts(paySheetLineFields().lineAmounts)
    {
        for (int i = 1; i <= 10; ++i)
            Balance[i - 1] = deductionBalanceField(i);
    }
};

const LineFieldNames &lineFields()
{
    static const LineFieldNames names;
    return names;
}

// Balances and deductions as they stood when an edit of a row began.
struct EditSnapshot {
    std::array<Money, 10> balance{};
    std::array<Money, 10> deduction{};
};

// The debt lines' balances and deductions of the pay sheet, found once when
// its rules are installed, after its fields are set.
struct DebtFields {
    explicit DebtFields(Table &paySheet)
        : balance(fieldsNamed(paySheet, lineFields().Balance)),
          deduction(fieldsNamed(paySheet, lineFields().Bedrag))
    {}
    std::array<Field, 10> balance, deduction;
};

void addPaySheetCalculatedFields(Table &paySheet)
{
    for (int i = 1; i <= 10; ++i)
        paySheet.addCalculatedField(money(QStringLiteral("Bedr%1").arg(i)));
    for (const char *name : {"TotVerd", "Kontver", "TotAft", "Netto", "NKleing", "SickBal"})
        paySheet.addCalculatedField(money(QString::fromLatin1(name)));
    for (const char *name :
         {"PersoneelHoev", "ASV", "SickCalc", "FinalTariff", "LeaveHrs", "CostingAmount"})
        paySheet.addCalculatedField(number(QString::fromLatin1(name)));
}

void setOptional(Field field, const std::optional<double> &value)
{
    if (value)
        field.setFloat(*value);
}

void takeSnapshot(const DebtFields &fields, EditSnapshot &snapshot)
{
    for (int line = 0; line < 10; ++line) {
        snapshot.balance[line] = fields.balance[line].asMoney();
        snapshot.deduction[line] = fields.deduction[line].asMoney();
    }
}

// A balance the user left alone moves by the change of its deduction; a
// balance typed during the edit stays as typed.  A balance that keeps its
// value is not written again (an empty one still becomes 0).
void pairDebts(const DebtFields &fields, const EditSnapshot &snapshot)
{
    for (int line = 0; line < 10; ++line) {
        Field balance = fields.balance[line];
        const Money before = snapshot.balance[line];
        const Money now = balance.asMoney();
        if (roundCents(before) != roundCents(now))
            continue;
        const Money paired = before + snapshot.deduction[line] - fields.deduction[line].asMoney();
        if (paired != now || balance.isNull())
            balance.setMoney(paired);
    }
}

// Keeps the clock card number of a row that goes: it is written to the
// employee whose number the row carries.
void keepClockCardNumber(DataModule &data, Table &paySheet)
{
    if (!data.employees.isActive())
        return;
    Table employee(data.session().databases, data.employees.definition());
    employee.setDatabaseFolder(data.employees.databaseFolder());
    employee.open();
    if (employee.findKey({paySheet.field(QStringLiteral("Nommer")).asInteger()})) {
        employee.edit();
        employee.field(QStringLiteral("Magneetnr"))
            .setString(paySheet.field(QStringLiteral("Magneetnr")).asString());
        employee.post();
    }
    employee.close();
    if (data.employees.state() == DatasetState::Browse)
        data.employees.refresh();
}

// The employee's normal hours (`Werksure`), and so, with his own week, the
// hours a unit of his line 1 stands for, where the payroll chose how line 1
// is paid: as its settings stand now.
void setEmployeeHours(PaySheetContext &context, const std::optional<LineOneHours> &rule,
                      const EmployeeLineOne &employee)
{
    context.werksure = employee.normalQuantity;
    context.lineOneHours = std::nullopt;
    if (rule)
        context.lineOneHours = rule->perUnit(employee);
}

// The calculation's context apart from the employee's own figures: as for
// one the master lacks.  `rule` is the pay sheet's DataModule::lineOneRule(),
// asked once.
PaySheetContext payrollContextFrom(DataModule &data, const std::optional<LineOneHours> &rule)
{
    const Session &session = data.session();
    PaySheetContext context;
    for (int account = 0; account < AccountCount; ++account)
        context.paidInMoney[account] = session.accountSettings[account].paidInMoney;
    setEmployeeHours(context, rule, {});
    std::copy_n(session.pieceWorkHourAccounts.begin(), 10, context.hourAccounts.begin());
    context.labourCosting = session.labourCostingShown;
    context.costingAccounts = session.labourCostingAccounts;
    if (data.company.isActive() && !data.company.isEmpty()) {
        context.afronding = data.company.field(QStringLiteral("Afronding")).asString();
        context.afronding1 = data.company.field(QStringLiteral("Afronding1")).asString();
    }
    return context;
}

// The calculated fields of a pay sheet, found once for its rule.
struct FigureFields {
    explicit FigureFields(Table &paySheet)
        : reader(paySheet), lineAmounts(fieldsNamed(paySheet, lineFields().lineAmounts)),
          number(paySheet.field(QStringLiteral("Nommer"))),
          totalEarnings(paySheet.field(QStringLiteral("TotVerd"))),
          Kontver(paySheet.field(QStringLiteral("Kontver"))),
          totalDeductions(paySheet.field(QStringLiteral("TotAft"))),
          Netto(paySheet.field(QStringLiteral("Netto"))),
          roundedNet(paySheet.field(QStringLiteral("NKleing"))),
          normalHours(paySheet.field(QStringLiteral("PersoneelHoev"))),
          ASV(paySheet.field(QStringLiteral("ASV"))),
          sickLeaveEarned(paySheet.field(QStringLiteral("SickCalc"))),
          sickLeaveBalance(paySheet.field(QStringLiteral("SickBal"))),
          finalRate(paySheet.field(QStringLiteral("FinalTariff"))),
          leaveHours(paySheet.field(QStringLiteral("LeaveHrs"))),
          costingAmount(paySheet.field(QStringLiteral("CostingAmount")))
    {}
    PaySheetRowReader reader;
    std::array<Field, 10> lineAmounts;
    Field number, totalEarnings, Kontver, totalDeductions, Netto, roundedNet, normalHours, ASV,
        sickLeaveEarned, sickLeaveBalance, finalRate, leaveHours, costingAmount;
};

void calculatePaySheetFields(DataModule &data, Table &paySheet, const FigureFields &fields)
{
    const std::optional<LineOneHours> rule = data.lineOneRule(LineOneRuleFor::PaySheet);
    PaySheetContext context = payrollContextFrom(data, rule);
    // Read by number rather than through the employee view: a view following
    // the pay sheet learns of its move only after the row's figures.
    setEmployeeHours(context, rule,
                     storedEmployeeLineOne(data.session().databases, paySheet.databaseFolder(),
                                           fields.number.asInteger()));
    const PaySheetFigures figures = calculatePaySheet(fields.reader.read(), context);
    for (int i = 0; i < 10; ++i)
        fields.lineAmounts[i].setMoney(figures.lineAmounts[i]);
    fields.totalEarnings.setMoney(figures.totalEarnings);
    fields.Kontver.setMoney(figures.Kontver);
    fields.totalDeductions.setMoney(figures.totalDeductions);
    fields.Netto.setMoney(figures.Netto);
    if (figures.roundedNet)
        fields.roundedNet.setMoney(*figures.roundedNet);
    fields.normalHours.setFloat(figures.normalHours);
    setOptional(fields.ASV, figures.ASV);
    fields.sickLeaveEarned.setFloat(figures.sickLeaveEarned);
    fields.sickLeaveBalance.setMoney(figures.sickLeaveBalance);
    setOptional(fields.finalRate, figures.finalRate);
    setOptional(fields.leaveHours, figures.leaveHours);
    setOptional(fields.costingAmount, figures.costingAmount);
}

} // namespace

ongemagtig::ongemagtig() : Error(QStringLiteral("Ongemagtigde operasie - te lae wagwoord")) {}

bool mayDeletePaySheetRows(int level)
{
    return level != 1 && level != 2 && level != 4;
}

PaySheetRowReader::PaySheetRowReader(Table &paySheet)
    : quantityFields(fieldsNamed(paySheet, lineFields().Hoev)),
      rateFields(fieldsNamed(paySheet, lineFields().Tarief)),
      amountFields(fieldsNamed(paySheet, lineFields().Bedrag)),
      BV_(paySheet.field(QStringLiteral("BV"))), OV_(paySheet.field(QStringLiteral("OV"))),
      SV_(paySheet.field(QStringLiteral("SV"))), MV_(paySheet.field(QStringLiteral("MV"))),
      hoursWorkedField(paySheet.field(QStringLiteral("UreGewerk"))),
      totalQuantity1Field(paySheet.field(QStringLiteral("TotHoev1")))
{}

PaySheetRow PaySheetRowReader::read() const
{
    PaySheetRow row;
    for (int i = 0; i < 10; ++i) {
        row.Hoev[i] = quantityFields[i].asFloat();
        row.Tarief[i] = rateFields[i].asMoney();
        row.Bedrag[i] = amountFields[i].asMoney();
    }
    row.BV = BV_.asFloat();
    row.OV = OV_.asFloat();
    row.SV = SV_.asFloat();
    row.MV = MV_.asFloat();
    row.UreGewerk = hoursWorkedField.asFloat();
    row.TotHoev1 = totalQuantity1Field.asFloat();
    return row;
}

PaySheetRow paySheetRowFrom(Table &paySheet)
{
    return PaySheetRowReader(paySheet).read();
}

const QStringList &paySheetRowFields()
{
    static const QStringList fields = [] {
        const LineFieldNames &names = lineFields();
        QStringList all;
        for (const auto *line : {&names.Hoev, &names.Tarief, &names.Bedrag})
            all.append(QStringList(line->begin(), line->end()));
        return all + QStringList{"BV", "OV", "SV", "MV", "UreGewerk", "TotHoev1"};
    }();
    return fields;
}

PaySheetContext paySheetContextFrom(DataModule &data)
{
    const std::optional<LineOneHours> rule = data.lineOneRule(LineOneRuleFor::PaySheet);
    PaySheetContext context = payrollContextFrom(data, rule);
    if (data.employees.isActive() && !data.employees.isEmpty())
        setEmployeeHours(context, rule, employeeLineOneOf(data.employees));
    return context;
}

void fillPaySheetFigures(DataModule &data, Table &paySheet)
{
    calculatePaySheetFields(data, paySheet, FigureFields(paySheet));
}

PaySheetFiguresPaused::PaySheetFiguresPaused(DataModule &data) : paused_(data.paySheet) {}

void installPaySheetRules(DataModule &data)
{
    Table &paySheet = data.paySheet;
    auto snapshot = std::make_shared<EditSnapshot>();
    addPaySheetCalculatedFields(paySheet);
    auto debts = std::make_shared<const DebtFields>(paySheet);
    auto figures = std::make_shared<const FigureFields>(paySheet);
    paySheet.setOnCalcFields(
        [&data, figures](Table &table) { calculatePaySheetFields(data, table, *figures); });
    paySheet.setBeforeEdit([snapshot, debts](Table &) { takeSnapshot(*debts, *snapshot); });
    paySheet.setBeforePost([snapshot, debts](Table &table) {
        cancelRowWithoutKey(table, QStringLiteral("Nommer"));
        if (table.state() == DatasetState::Edit)
            pairDebts(*debts, *snapshot);
    });
    paySheet.setBeforeDelete([&data](Table &table) {
        if (!mayDeletePaySheetRows(data.session().accessLevel))
            throw ongemagtig();
        keepClockCardNumber(data, table);
    });
    paySheet.setOnNewRecord([&data](Table &table) {
        if (data.session().paySheetOpen) {
            table.cancel();
            throw Abort();
        }
        table.field(QStringLiteral("Opstelling")).setBool(false);
        table.field(QStringLiteral("Betaal")).setString(QStringLiteral("Betaal"));
    });
}

} // namespace velder
