// The least the Basic Conditions of Employment Act lets a Sunday or a public
// holiday pay, in hours at the employee's hourly wage (s 35(1)).  The pure
// rule every road that pays such a day asks; how the hours are spread over
// the pay lines is the road's.
#pragma once

namespace velder {

constexpr double DoubleTime = 2;                   // s 16(1)(a), s 18(2)(b)
constexpr double OrdinarilyWorkedSundayRate = 1.5; // s 16(1)(b)

struct SundayOrHoliday {
    double worked = 0;      // hours worked on the day, net of meal intervals
    double normalHours = 0; // the day's ordinary hours; 0 on a day he does not ordinarily work
    double ordinaryDay = 0; // the hours of his ordinary day: his ordinary daily wage
    bool sunday = false;
    bool publicHoliday = false;
};

// The Sunday's rate for each hour worked: double time, one and a half times
// on a Sunday he ordinarily works (s 16(1)).
double sundayRate(const SundayOrHoliday &day);

// The least the day pays:
//  - a Sunday: each hour worked at sundayRate(), and at least the ordinary
//    daily wage, his ordinary shift's on a Sunday he ordinarily works
//    (s 16(1), (2));
//  - a public holiday he would ordinarily work: its wage, and worked, the
//    greater of double that and that plus the hours worked (s 18(2));
//  - a public holiday he would not: worked, the ordinary daily wage plus the
//    hours worked (s 18(3));
//  - a Sunday that is a public holiday: the greater of the two.
// A day neither Sunday nor public holiday, or a Sunday not worked, asks 0.
double actsLeastPaidHours(const SundayOrHoliday &day);

// For an employee whose period's wage already pays the day's `wagePays`
// hours: the hours at double time that pay the rest of `paidHours` (what the
// day pays, in hours of his hourly wage), none where the wage covers them.
double doubleTimeBeyondAWage(double paidHours, double wagePays);

} // namespace velder
