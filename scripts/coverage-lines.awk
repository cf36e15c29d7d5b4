# Turns `gcov -t` output into "path<TAB>line<TAB>count" for the executable lines of
# this checkout's own folders (path relative to the checkout); used by coverage-report.
# Variables: build (the folder gcov ran in), root (the checkout).

# A source path as gcov prints it, as a path below the checkout: "../../engine/x.cpp"
# is seen from the build folder (objects compiled through the cache's base folder),
# "engine/x.cpp" already lost the checkout's prefix to gcov -s (absolute compiles).
function below(p,   full, n, part, i, out, k, seg) {
  if (substr(p, 1, 1) == "/") full = p
  else if (substr(p, 1, 3) == "../" || substr(p, 1, 2) == "./") full = build "/" p
  else full = root "/" p
  n = split(full, part, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (part[i] == "" || part[i] == ".") continue
    if (part[i] == "..") { if (k > 0) k--; continue }
    seg[++k] = part[i]
  }
  out = ""
  for (i = 1; i <= k; i++) out = out "/" seg[i]
  if (index(out, root "/") != 1) return ""
  return substr(out, length(root) + 2)
}

/^ *-: *0:Source:/ {
  sub(/^ *-: *0:Source:/, "")
  file = below($0)
  if (file !~ /^(src|engine|app|operator)\//) file = ""
  next
}

file != "" {
  c = index($0, ":")
  if (c == 0) next
  count = substr($0, 1, c - 1)
  gsub(/ /, "", count)
  if (count == "-" || count == "") next
  rest = substr($0, c + 1)
  c2 = index(rest, ":")
  if (c2 == 0) next
  line = substr(rest, 1, c2 - 1) + 0
  if (line <= 0) next
  # "#####" and "=====" are lines never run; "12*" ran with some block skipped.
  n = (count ~ /^[0-9]/) ? count + 0 : 0
  printf "%s\t%d\t%d\n", file, line, n
}
