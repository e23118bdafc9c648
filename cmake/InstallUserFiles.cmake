# Runs at install time. It creates what belongs to the user from then on, and never replaces any of it.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

foreach(edition KV2 KV3 KV4 KVO KV5 KVGT KV6)
    file(MAKE_DIRECTORY "${folder}/ModifiedFiles${edition}")
endforeach()

if(NOT EXISTS "${folder}/bin/GameFiles.xml")
    file(WRITE "${folder}/bin/GameFiles.xml" "<GameFiles>\n</GameFiles>\n")
endif()

set(settings "${folder}/bin/Installation.xml")
if(NOT EXISTS "${settings}")
    # Closed to others before the secret goes in.
    file(TOUCH "${settings}.new")
    file(CHMOD "${settings}.new" PERMISSIONS OWNER_READ OWNER_WRITE)
    file(READ /dev/urandom passphrase LIMIT 32 HEX)
    file(APPEND "${settings}.new" "<Installation>
  <UpdateServer></UpdateServer>
  <CrashReportServer></CrashReportServer>
  <WebPage></WebPage>
  <CommunityName></CommunityName>
  <SyncPassphrase>${passphrase}</SyncPassphrase>
  <PackagePassword></PackagePassword>
  <IssuerIds></IssuerIds>
  <DiscordApplicationId></DiscordApplicationId>
  <DiscordButtonLabel></DiscordButtonLabel>
  <DiscordButtonUrl></DiscordButtonUrl>
  <CountdownTrigger></CountdownTrigger>
</Installation>
")
    file(RENAME "${settings}.new" "${settings}")
endif()
