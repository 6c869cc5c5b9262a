// ReloadRegionalSettings against the real national-language services: how
// many calls one reload makes, and how long it takes. Prints "key value" lines.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/counting_platform.h"
#include "bench/stopwatch.h"
#include "platform/platform.h"
#include "settings/settings_load.h"

int main() {
  constexpr int kReloads = 2000;
  platform::Platform& system = platform::System();
  // As at start-up: later reloads find everything initialised.
  TLoadedRecords records = LoadRegionalSettings(system);

  std::string calls;
  int total = 0;
  {
    CountingPlatform counting;
    ReloadRegionalSettings(counting, records);
    total = counting.Total();
    for (const auto& [function, count] : counting.Calls())
      calls += (calls.empty() ? "" : ", ") + function + " " + std::to_string(count);
  }

  std::vector<double> samples;
  samples.reserve(kReloads);
  for (int i = 0; i < kReloads; ++i) {
    const Stopwatch clock;
    ReloadRegionalSettings(system, records);
    samples.push_back(clock.Milliseconds() * 1000.0);
  }
  std::printf("load_us %.2f\nload_calls %d\nload_calls_by_function %s\nload_reloads %d\n",
              Median(samples), total, calls.c_str(), kReloads);
}
