# Draws the single measurements of one run ("sample key value" lines) as an
# SVG picture: every start-up of the three programs and every press, each series
# sorted, so that the whole spread shows and not only the median.
function sort_series(name,   n, i, j, x) {
  n = count[name]
  for (i = 2; i <= n; i++) {
    x = val[name, i]
    for (j = i - 1; j >= 1 && val[name, j] > x; j--) val[name, j + 1] = val[name, j]
    val[name, j + 1] = x
  }
}
# A panel at (left, top): the series as lines over their share of runs.
function panel(left, top, title, unit, top_value, names, colours, labels, goal,   n, k, s, i, x, y, points, tick) {
  printf "<g transform=\"translate(%d,%d)\">\n", left, top
  printf "<text x=\"%d\" y=\"-12\" class=\"title\">%s</text>\n", W / 2, title
  printf "<rect width=\"%d\" height=\"%d\" class=\"frame\"/>\n", W, H
  for (tick = 0; tick <= 4; tick++) {
    y = H - H * tick / 4
    printf "<line x1=\"0\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" class=\"grid\"/>\n", W, y, y
    printf "<text x=\"-6\" y=\"%.1f\" class=\"tick\" text-anchor=\"end\">%g</text>\n", y + 4,
           top_value * tick / 4
    printf "<text x=\"%.1f\" y=\"%d\" class=\"tick\" text-anchor=\"middle\">%d%%</text>\n",
           W * tick / 4, H + 16, 25 * tick
  }
  printf "<text x=\"%d\" y=\"%d\" class=\"tick\" text-anchor=\"middle\">share of runs at or below</text>\n", W / 2, H + 34
  printf "<text transform=\"rotate(-90)\" x=\"%d\" y=\"-40\" class=\"tick\" text-anchor=\"middle\">%s</text>\n", -H / 2, unit
  if (goal > 0) {
    y = H - H * goal / top_value
    printf "<line x1=\"0\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" class=\"goal\"/>\n", W, y, y
    printf "<text x=\"%d\" y=\"%.1f\" class=\"tick\" fill=\"#c00\">goal</text>\n", W / 2, y - 4
  }
  n = split(names, s, " ")
  for (k = 1; k <= n; k++) {
    points = ""
    for (i = 1; i <= count[s[k]]; i++) {
      x = count[s[k]] > 1 ? W * (i - 1) / (count[s[k]] - 1) : 0
      y = H - H * (val[s[k], i] < top_value ? val[s[k], i] : top_value) / top_value
      points = points sprintf("%.1f,%.1f ", x, y)
    }
    split(colours, c, " "); split(labels, l, "|")
    printf "<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>\n", points, c[k]
    printf "<text x=\"10\" y=\"%d\" fill=\"%s\" class=\"tick\">%s</text>\n", 18 * k, c[k], l[k]
  }
  print "</g>"
}
# The axis' upper end: room above the slowest tenth's start in every series,
# rounded up to a step that gives plain tick labels. A rare slow run beyond
# it is drawn at the top edge, so that it does not squeeze the rest flat.
function scale_top(names,   n, s, k, top, high, step) {
  top = 0
  n = split(names, s, " ")
  for (k = 1; k <= n; k++) {
    high = 1.5 * val[s[k], int(0.9 * count[s[k]]) > 0 ? int(0.9 * count[s[k]]) : 1]
    if (high > top) top = high
  }
  for (step = 1; step * 4 < top; step *= 2) {}
  return step * 4
}

$1 == "sample" { count[$2]++; val[$2, count[$2]] = $3 + 0 }

END {
  W = 380; H = 240
  sort_series("startup_program"); sort_series("startup_minimal")
  sort_series("startup_themed_empty"); sort_series("startup_themed")
  sort_series("press")
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"340\" font-family=\"sans-serif\">"
  print "<style>.frame{fill:none;stroke:#888}.grid{stroke:#ddd}.goal{stroke:#c00;stroke-dasharray:6 4}"
  print ".title{font-size:14px;text-anchor:middle}.tick{font-size:11px}</style>"
  print "<rect width=\"1000\" height=\"340\" fill=\"white\"/>"
  panel(70, 40, "Start-up until usable, every run, sorted", "milliseconds",
        scale_top("startup_program startup_minimal startup_themed_empty startup_themed"),
        "startup_program startup_minimal startup_themed_empty startup_themed",
        "#1f5fbf #999999 #f0c080 #e08000",
        "DateFormatCheck.exe|bare window|themed, no button|themed window", 0)
  panel(580, 40, "Press until the dialog is shown, every press, sorted", "milliseconds",
        scale_top("press"), "press", "#1f5fbf", "DateFormatCheck.exe", 20)
  print "</svg>"
}
