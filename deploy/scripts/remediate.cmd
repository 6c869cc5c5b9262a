@rem remediate.cmd: sets the suggested short date for the signed-in user, 0 when dates now read
@"%~dp0..\dfcheck.exe" --fix
@exit /b %errorlevel%
