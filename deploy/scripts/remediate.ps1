# remediate.ps1: sets the suggested short date for the signed-in user, 0 when dates now read
$dfcheck = @(
  "$env:ProgramW6432\DateFormatCheck\dfcheck.exe"          # the x64 package, from any PowerShell
  "${env:ProgramFiles(x86)}\DateFormatCheck\dfcheck.exe"   # the x86 package on 64-bit Windows
  "$env:ProgramFiles\DateFormatCheck\dfcheck.exe"          # the x86 package on 32-bit Windows
) | Where-Object { Test-Path -LiteralPath $_ } | Select-Object -First 1
if (-not $dfcheck) { "dfcheck.exe is not installed"; exit 2 }
& $dfcheck --fix
exit $LASTEXITCODE
