// The arithmetic floor of a renderer of N sources on M outputs: per sample,
// each of the N x M gains smoothed one step and applied, each output the sum
// of its N shares. Written plainly for the compiler, built as the plug-in is.
//
//   floor_runner SECONDS N M
//
// prints "speed F" (audio seconds per second of processor time).

#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <vector>

namespace {

constexpr int sampleRate = 48000;
constexpr int blockSize = 256;
constexpr float pole = 1.0f - 44.1f / sampleRate; // the plug-in's smoothing

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SECONDS N M\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const int n = std::atoi(argv[2]), m = std::atoi(argv[3]);
    if (n < 1 || m < 1) return 2;
    const auto pairs = static_cast<std::size_t>(n) * static_cast<std::size_t>(m);
    std::vector<float> target(pairs), smoothed(pairs, 0.0f), sum(static_cast<std::size_t>(m));
    for (std::size_t p = 0; p < pairs; ++p)
        target[p] = (1.0f - pole) * static_cast<float>(p % 7 + 1) / 8.0f;
    std::vector<std::vector<float>> in(static_cast<std::size_t>(n), std::vector<float>(blockSize));
    std::vector<std::vector<float>> out(static_cast<std::size_t>(m), std::vector<float>(blockSize));
    for (auto& b : in)
        for (int i = 0; i < blockSize; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<float>(i % 13) / 13.0f - 0.5f;

    const long blocks = static_cast<long>(seconds * sampleRate / blockSize);
    double busy = 0;
    for (long block = 0; block < blocks; ++block) {
        const double start = threadSeconds();
        for (std::size_t i = 0; i < blockSize; ++i) {
            for (float& s : sum)
                s = 0;
            for (std::size_t source = 0; source < static_cast<std::size_t>(n); ++source) {
                const float x = in[source][i];
                float* y = &smoothed[source * static_cast<std::size_t>(m)];
                const float* c = &target[source * static_cast<std::size_t>(m)];
                for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
                    y[k] = c[k] + pole * y[k];
                    sum[k] += x * y[k];
                }
            }
            for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k)
                out[k][i] = sum[k];
        }
        busy += threadSeconds() - start;
    }
    double check = 0; // keeps the work from being optimised away
    for (const auto& b : out)
        check += static_cast<double>(b[blockSize - 1]);
    const double audio = static_cast<double>(blocks) * blockSize / sampleRate;
    std::printf("check %g\nspeed %.3f\n", check, busy > 0 ? audio / busy : 0.0);
    return 0;
}
