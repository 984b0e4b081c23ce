#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits the points of the word-list score to how words are used in text that
did not order the list.

    python3 tools/wordlist/build_wordlist.py --running-text PART_A.tsv \\
        --out /tmp/list --features /tmp/features.tsv
    python3 tools/wordlist/fit_points.py --features /tmp/features.tsv \\
        --counts PART_B.tsv [--max-uses 0]

The candidates that part A of the running text uses at most --max-uses times
are the words whose order the points decide. For each of them part B's count
is the outcome of a Poisson regression on the score's inputs (the columns of
build_wordlist.FEATURE_COLUMNS): the fitted coefficient of a column is how
much its evidence multiplies the expected use, on the same natural-log scale
as the score. docs/word-data.md gives the split and the figures that set the
points.

Standard library only.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import math
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from evaluate import read_counts  # noqa: E402

RIDGE = 1e-6   # keeps a column that never varies (all zero) at 0
STEP_LIMIT = 1e-7
MAX_STEPS = 50


def read_features(path, max_uses):
    """(column names, rows of (word, values)) for the candidates used at most
    max_uses times in the text that ordered the list."""
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        rows = []
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if int(fields[1]) <= max_uses:
                rows.append((fields[0], [float(v) for v in fields[2:]]))
    return header[2:], rows


def solve(matrix, vector):
    """Gaussian elimination with partial pivoting."""
    n = len(vector)
    a = [row[:] + [v] for row, v in zip(matrix, vector)]
    for c in range(n):
        pivot = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[pivot] = a[pivot], a[c]
        for r in range(n):
            if r != c and a[r][c]:
                f = a[r][c] / a[c][c]
                for k in range(c, n + 1):
                    a[r][k] -= f * a[c][k]
    return [a[i][n] / a[i][i] for i in range(n)]


def poisson_fit(xs, ys):
    """Coefficients b (intercept first) maximising the Poisson likelihood of
    ys with means exp(b · (1, x)), by Newton's method."""
    k = len(xs[0]) + 1
    b = [math.log(max(sum(ys), 1) / len(ys))] + [0.0] * (k - 1)
    for _ in range(MAX_STEPS):
        gradient = [-RIDGE * v for v in b]
        hessian = [[RIDGE if i == j else 0.0 for j in range(k)] for i in range(k)]
        for x, y in zip(xs, ys):
            row = [1.0] + x
            mu = math.exp(min(sum(bi * xi for bi, xi in zip(b, row)), 50.0))
            for i in range(k):
                if row[i]:
                    gradient[i] += (y - mu) * row[i]
                    weighted = mu * row[i]
                    hessian_row = hessian[i]
                    for j in range(i, k):
                        hessian_row[j] += weighted * row[j]
        for i in range(k):
            for j in range(i):
                hessian[i][j] = hessian[j][i]
        step = solve(hessian, gradient)
        b = [bi + si for bi, si in zip(b, step)]
        if max(abs(s) for s in step) < STEP_LIMIT:
            break
    return b


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--features", required=True, help="the file build_wordlist.py --features wrote")
    ap.add_argument("--counts", required=True, help="counts of other text, word<TAB>count")
    ap.add_argument("--max-uses", type=int, default=0,
                    help="fit the candidates the ordering text uses at most this often")
    args = ap.parse_args()
    names, rows = read_features(args.features, args.max_uses)
    if not rows:
        raise SystemExit("no candidates used at most %d times" % args.max_uses)
    counts = read_counts(args.counts)
    b = poisson_fit([x for _, x in rows], [counts.get(w, 0) for w, _ in rows])
    print("%d candidates, %d uses in the other text" % (len(rows), sum(counts.get(w, 0) for w, _ in rows)))
    for name, value in zip(["intercept"] + names, b):
        print("%s\t%.2f" % (name, value))


if __name__ == "__main__":
    main()
