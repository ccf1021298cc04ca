/*
 * Rebuilds the stored challenge calendar for today's date and carries saved progress over.
 * Initialize lists the wanted months with Layout, dates the stored ones with IndexByYear, and
 * builds each month anew, taking state and challenge data from the old month of the same year and
 * number.
 */
#include "framework/modules/calendar/CalendarChallengeManager.h"

#include <map>
#include <utility>
#include <vector>

namespace framework::modules::calendar {
namespace {

// The defaulted comparison goes by year, then month, which lets this serve as a map key.
struct YearMonth {
    int year;
    int month;
    friend auto operator<=>(const YearMonth&, const YearMonth&) = default;
};

// For March 2024, ThisYearOnly gives January to March 2024, and the other branch April 2023 to
// March 2024. In December the first loop there adds nothing and the twelve months share one year.
std::vector<YearMonth> Layout(ChallengePopulateType populateType, int year, int month) {
    std::vector<YearMonth> layout;
    if (populateType == ChallengePopulateType::ThisYearOnly) {
        for (int m = 1; m <= month; ++m) {
            layout.push_back({year, m});
        }
    } else {
        // Twelve months, the oldest first, ending with the current one.
        for (int m = month + 1; m <= 12; ++m) {
            layout.push_back({year - 1, m});
        }
        for (int m = 1; m <= month; ++m) {
            layout.push_back({year, m});
        }
    }
    return layout;
}

// The year of each month of a stored calendar: its last month is in `lastYear`, and walking back a
// month number that goes up means the year before.
std::map<YearMonth, MonthData*> IndexByYear(std::vector<MonthData>& months, int lastYear) {
    std::map<YearMonth, MonthData*> index;
    int year = lastYear;
    for (size_t i = months.size(); i-- > 0;) {
        // Months 11, 12, 1, 2 with lastYear 2024: 2 and 1 get 2024, then 12 > 1 steps back, so 12
        // and 11 get 2023.
        if (i + 1 < months.size() && months[i].month > months[i + 1].month) {
            --year;
        }
        index.try_emplace({year, months[i].month}, &months[i]);
    }
    return index;
}

DayData* FindDay(MonthData& month, int day) {
    for (DayData& candidate : month.days) {
        if (candidate.day == day) {
            return &candidate;
        }
    }
    return nullptr;
}

// Today itself is Normal; only later dates are locked.
DayState StateOn(const engine::os::DateTime& date, const engine::os::DateTime& today) {
    return date > today ? DayState::Locked : DayState::Normal;
}

} // namespace

void CalendarChallengeManager::Initialize(ChallengePopulateType populateType) {
    if (!_userData) {
        _userData = std::make_shared<CalendarUserData>();
    }
    engine::os::DateTime today = engine::os::DateTime::Now().Date();
    int year = today.Year();
    // Data saved under a later year than the clock shows stays as it is; a rebuild would drop its
    // later months.
    if (!_userData->Months.empty() && _userData->year > year) {
        return;
    }
    // Has to come before the move below: returning after it would lose the stored months.
    if (populateType != ChallengePopulateType::ThisYearOnly &&
        populateType != ChallengePopulateType::TwelveMonths) {
        return;
    }

    // The pointers in kept lead into this vector, so it must outlive the loop and not be resized.
    std::vector<MonthData> previous = std::move(_userData->Months);
    std::map<YearMonth, MonthData*> kept;
    // Without a stored year the old months cannot be dated, and nothing is carried over.
    if (_userData->year > 0) {
        kept = IndexByYear(previous, _userData->year);
    }

    std::vector<MonthData> months;
    for (YearMonth ym : Layout(populateType, year, today.Month())) {
        MonthData month;
        month.month = ym.month;
        month.state = MonthState::None;
        MonthData* old = nullptr;
        if (auto it = kept.find(ym); it != kept.end()) {
            old = it->second;
            month.state = old->state;
        }
        int dayCount = engine::os::DateTime::DaysInMonth(ym.year, ym.month);
        for (int d = 1; d <= dayCount; ++d) {
            DayData day;
            day.day = d;
            day.state = StateOn(engine::os::DateTime::Local(ym.year, ym.month, d), today);
            DayData* before = old ? FindDay(*old, d) : nullptr;
            if (before) {
                // Locked and Normal follow the date; a challenge's own state stays.
                if (before->state != DayState::Locked && before->state != DayState::Normal) {
                    day.state = before->state;
                }
                day.challengeData = std::move(before->challengeData);
            }
            month.days.push_back(std::move(day));
        }
        months.push_back(std::move(month));
    }
    _userData->Months = std::move(months);
    // Both layouts end with the current month, so this is the year of the last month, as
    // IndexByYear expects on the next run.
    _userData->year = year;
}

} // namespace framework::modules::calendar
