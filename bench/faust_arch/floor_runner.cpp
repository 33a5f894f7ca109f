// The arithmetic floor of a renderer of N sources on M outputs: per sample,
// each of the N x M gains smoothed one step and applied, each output the sum
// of its N shares. Written plainly for the compiler, built as the plug-in is.
// With "closed", the same smoothing in its closed form within a block: the
// target holds for the block, so gain i is g + (y0 - g) * pole^(i+1), the
// powers shared by every pair, and the loop over a block's samples vectorises.
//
//   floor_runner SECONDS N M [closed]
//
// prints "speed F" (audio seconds per second of processor time).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

namespace {

constexpr int sampleRate = 48000;
constexpr std::size_t blockSize = 256;
constexpr float pole = 1.0f - 44.1f / sampleRate; // the plug-in's smoothing

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

using Buffers = std::vector<std::vector<float>>;

// One block, sample after sample: each gain one step of its smoother.
void stepped(const Buffers& in, Buffers& out, const std::vector<float>& target,
             std::vector<float>& smoothed, std::vector<float>& sum) {
    const std::size_t m = out.size();
    for (std::size_t i = 0; i < blockSize; ++i) {
        for (float& s : sum)
            s = 0;
        for (std::size_t source = 0; source < in.size(); ++source) {
            const float x = in[source][i];
            float* y = &smoothed[source * m];
            const float* c = &target[source * m];
            for (std::size_t k = 0; k < m; ++k) {
                y[k] = c[k] + pole * y[k];
                sum[k] += x * y[k];
            }
        }
        for (std::size_t k = 0; k < m; ++k)
            out[k][i] = sum[k];
    }
}

// One block, output after output: the smoothed gains from the shared powers.
void closedForm(const Buffers& in, Buffers& out, const std::vector<float>& gain,
                std::vector<float>& smoothed, const std::vector<float>& powers) {
    const std::size_t m = out.size();
    for (std::size_t source = 0; source < in.size(); ++source) {
        const float* x = in[source].data();
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t p = source * m + k;
            const float g = gain[p], e = smoothed[p] - g;
            float* y = out[k].data();
            if (source == 0)
                for (std::size_t i = 0; i < blockSize; ++i)
                    y[i] = x[i] * (g + e * powers[i]);
            else
                for (std::size_t i = 0; i < blockSize; ++i)
                    y[i] += x[i] * (g + e * powers[i]);
            smoothed[p] = g + e * powers[blockSize - 1];
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && !(argc == 5 && std::string(argv[4]) == "closed")) {
        std::fprintf(stderr, "usage: %s SECONDS N M [closed]\n", argv[0]);
        return 2;
    }
    const bool closed = argc == 5;
    const double seconds = std::atof(argv[1]);
    const int n = std::atoi(argv[2]), m = std::atoi(argv[3]);
    if (n < 1 || m < 1) return 2;
    const auto pairs = static_cast<std::size_t>(n) * static_cast<std::size_t>(m);
    std::vector<float> target(pairs), gain(pairs), smoothed(pairs, 0.0f);
    std::vector<float> sum(static_cast<std::size_t>(m)), powers(blockSize);
    for (std::size_t p = 0; p < pairs; ++p) {
        gain[p] = static_cast<float>(p % 7 + 1) / 8.0f;
        target[p] = (1.0f - pole) * gain[p];
    }
    float power = 1;
    for (float& p : powers)
        p = power *= pole;
    Buffers in(static_cast<std::size_t>(n), std::vector<float>(blockSize));
    Buffers out(static_cast<std::size_t>(m), std::vector<float>(blockSize));
    for (auto& b : in)
        for (std::size_t i = 0; i < blockSize; ++i)
            b[i] = static_cast<float>(i % 13) / 13.0f - 0.5f;

    const long blocks = static_cast<long>(seconds * sampleRate / blockSize);
    // Timed as a whole: the thread's clock costs microseconds a reading here.
    const double start = threadSeconds();
    for (long block = 0; block < blocks; ++block) {
        if (closed)
            closedForm(in, out, gain, smoothed, powers);
        else
            stepped(in, out, target, smoothed, sum);
    }
    const double busy = threadSeconds() - start;
    double check = 0; // keeps the work from being optimised away
    for (const auto& b : out)
        check += static_cast<double>(b[blockSize - 1]);
    const double audio = static_cast<double>(blocks) * blockSize / sampleRate;
    std::printf("check %g\nspeed %.3f\n", check, busy > 0 ? audio / busy : 0.0);
    return 0;
}
