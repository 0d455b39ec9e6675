// FigureRegistry: the benchmarks of this program and the figures read from them: each figure is one benchmark
// measured end to end, paired with the benchmark of its floor, measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Figure {
    std::string name;
    std::string floor; // empty when the figure has no floor, only its goal
};

class FigureRegistry {
public:
    using Body = std::function<void(benchmark::State&)>;

    // A benchmark in wall-clock time; one iteration does `operations` of what it measures, and its figure
    // is the iteration's time divided by that.
    void Add(const std::string& name, Body body, int operations = 1);
    // A benchmark whose body times each iteration itself with SetIterationTime, in wall-clock time: for
    // an operation that needs work before it in every iteration, which PauseTiming would leave partly
    // in the time (it reads the process's CPU clock, a system call, on each side).
    void AddTimedByBody(const std::string& name, Body body);
    // The figure of benchmark NAME, read against benchmark FLOOR (which may serve several figures).
    void AddFigure(const std::string& name, const std::string& floor);

    const std::vector<Figure>& Figures() const { return m_figures; }
    int Operations(const std::string& benchmark) const;

private:
    std::vector<Figure> m_figures;
    std::map<std::string, int> m_operations;
};
