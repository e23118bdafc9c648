/*
 * Names the numbers under which the language files store their texts. Languages::GetString turns
 * an enumerator back into its int and looks that up in the loaded table, so an id without a text
 * shows up only at run time, as "Missing string!". MainDataFile::TextOf goes the other way and
 * casts a number from config.xml to this type, which is valid even for a number not listed here,
 * because the underlying type is fixed as int. Every enumerator has an explicit value, so their
 * order and grouping affect nothing but reading.
 */
#pragma once

/// The numbers of the texts in the language files. Translations refer to them, so a number never changes.
/// A comment lists the placeholders that the caller fills. Every id needs a text in data/English.xml.
enum class Text : int
{
    // Buttons of the dialogs
    Ok = 52086,
    Yes = 39552,
    No = 49607,
    CancelInput = 65869,
    ErrorTitle = 88506,

    // Window headers
    HeaderKV2 = 34902,
    HeaderKV3 = 40387,
    HeaderKV4 = 98017,
    HeaderKVO = 56498,
    HeaderKV5 = 52202,
    HeaderKVGT = 52203,
    HeaderKV6 = 70328,
    // The saves headers repeat the seven window headers above in the same order, but at no fixed
    // distance: KV2 has 34902 and 83235, KV3 has 40387 and 50560. One id can't be computed from
    // the other.
    SavesHeaderKV2 = 83235,
    SavesHeaderKV3 = 50560,
    SavesHeaderKV4 = 56855,
    SavesHeaderKVO = 35465,
    SavesHeaderKV5 = 26855,
    SavesHeaderKVGT = 82338,
    SavesHeaderKV6 = 86523,

    // Captions of the main view
    SearchPlaceholder = 48670,
    OptionsHeader = 90924,
    EditorsButton = 65459,
    RunGameButton = 12577,
    ScriptsButton = 56846,
    RestoreButton = 51365,
    InstallButton = 53162,
    ConflictsButton = 48922,
    NoPackagesHeadline = 48345,
    NoPackagesHint = 68725,

    // Help for the control under the pointer
    HelpSearch = 24398,
    HelpEditors = 41543,
    HelpRunGame = 99054,
    HelpClearSelection = 36443,
    HelpRestore = 43770,
    HelpInstall = 83610,
    // The caller passes the key without colons, as {"currpath", path}; GetString adds them and
    // searches for ":currpath:".
    HelpProfilePathKV2 = 82347, // currpath
    HelpProfilePath = 49620,    // currpath
    HelpAddSave = 45780,
    HelpSaves = 40687,
    HelpGamePath = 84320, // currpath
    HelpConflicts = 44518,
    HelpPreset = 98034,
    HelpExpandMenu = 40358,
    HelpWiki = 84892,
    HelpInstalled = 64035,
    HelpScripts = 87560,
    HelpDeleteSave = 26511,
    HelpRenameSave = 45034,
    HelpUpdates = 47032,

    // Pictures of the HTML view
    PictureLoading = 80173,
    PackagePictureFailed = 98032, // path
    // Takes the same key as the text above, so one replacement list serves both.
    PictureFailed = 87001,        // path

    // Start and settings
    LaunchLocationTitle = 54702,
    LaunchedFromTempFolder = 80349,
    LaunchedFromGameFolder = 20145,
    LaunchFailedNoRoom = 54703, // folder
    // Takes `reason` where the text above takes `folder`. A pair whose key the text doesn't
    // contain changes nothing, so passing the wrong one leaves the raw ":reason:" on display.
    LaunchFailed = 54704,       // reason
    NoPermissionTitle = 54002,
    NoPermission = 44930,
    SettingsNotSavedTitle = 98001,
    SettingsNotSaved = 65032,
    PackageFolderMissing = 48032,

    // The package list
    ClearSelectionTitle = 90202,
    ClearSelectionQuestion = 98221,
    LoadingPackagesTitle = 75890,
    LoadingPackages = 50970,
    // Keys are matched with their case: "errorpackages" would leave ":errorPackages:" in the shown
    // text.
    UnusablePackages = 81029,     // errorPackages
    OtherGamePackages = 68032,    // differentGame
    LooseModpackPackages = 98345, // parentDir
    DefaultCategory = 97361,
    DependencyMissingSuffix = 49901,
    AdultContentTitle = 48021,
    AdultContentQuestion = 77901,
    AdultContentConfirm = 66489,

    // Descriptions and dependencies
    DescriptionFailed = 38789,
    DependenciesHeader = 74320,
    DependenciesIntro = 21007,
    SelectDependenciesLink = 65120,
    DependencyAnd = 80125,
    DependencyOr = 98201,
    DependencyOptional = 32015,
    SelectDependenciesTitle = 77921,
    SelectDependenciesQuestion = 60188,

    // Adding packages and modpacks
    DropPackageHint = 77517,
    DropPresetHint = 72935,
    AddPackageTitle = 93651,
    NotAPackage = 13663,              // file
    PackageBelongsToModpack = 34985,  // file
    AddPackageQuestion = 22684,       // package
    // Shares its key with AddPackageQuestion, so the caller can choose between the two questions
    // and pass the same pair.
    OverwritePackageQuestion = 86001, // package
    PackageAdded = 55438,             // package
    ModpackForOtherGame = 54634,      // modpack
    AddModpackQuestion = 86213,       // modpack
    OverwriteModpackQuestion = 68209, // modpack
    ModpackAdded = 38512,             // modpack
    // Needs two pairs: with {"file", "a.zip"} and {"code", "b"}, ":file:" becomes "a.zip" and
    // ":code:" becomes "b".
    ModpackMisnamed = 93652,          // file, code
    AlreadyInPackageFolder = 93653,   // file

    // Presets
    PresetTitle = 90175,
    PresetExported = 44820, // file
    PresetForOtherGame = 87301,
    ImportPresetQuestion = 94278,
    // The whole list goes in as one text, exactly as the caller has joined it.
    PresetPackagesMissing = 44830, // list
    PresetMalformed = 90176,       // file
    PresetNotWritten = 90177,      // file

    // Finding, verifying and starting the game
    GameNotFoundTitle = 38972,
    GameNotFound = 17749, // type, exefile
    GamePickerFailedTitle = 16545,
    GamePickerFailed = 50892,
    VerifyingTitle = 90327,
    Verifying = 29703,
    UnsupportedVersionTitle = 16161,
    UnsupportedVersion = 56160, // version
    GameFilesProblemTitle = 68246,
    ArchiveNotRecognised = 14104,
    HashingFailed = 47002,
    BinarySizeChanged = 48692,
    // The closing colon is part of what is searched for, so ":patch:" doesn't match the start of
    // ":patchbak:" and the order of these two keys is free.
    BadArchiveBackup = 27968,   // patch, patchbak
    ArchiveCheckFailed = 83310, // patch, patchbak
    ArchiveDataNotRecognised = 87035,
    ArchiveMissing = 40239,
    CannotRunGameTitle = 85751,
    StartingGameTitle = 86302,
    StartingGame = 37593,

    // Installing and restoring
    InstallingTitle = 66573,
    Installing = 15514,
    CancelInstall = 78002,
    CancellingInstallTitle = 85402,
    CancellingInstall = 98035,
    InstallCancelledTitle = 98047,
    InstallCancelled = 65871,
    DuplicateIdsTitle = 80355,
    DuplicateIds = 14620, // packages
    InstallFailed = 35046,
    // This text and the five below it, down to FolderInTheWay, take the same two keys. The kind of
    // failure can therefore decide the id alone, while the replacements stay the same.
    ReplaceFailed = 98722,      // package, file
    NoSuchArchive = 61734,      // package, file
    FileTooLarge = 61735,       // package, file
    PackageFileChanged = 61736, // package, file
    PackageDamaged = 61737,     // package, file
    FolderInTheWay = 61738,     // package, file
    InstalledTitle = 45953,
    Installed = 48528,
    RestoreTitle = 27583,
    NothingToRestore = 92711,
    RestoreQuestion = 60713,
    BinariesRestored = 70023,
    Restoring = 80317,
    Restored = 80318,
    // The key is the plural `files`; a pair for `file` would not match ":files:".
    RestoreFailed = 80319, // files

    // The installed-packages view
    InstalledViewTitle = 58603,
    NothingInstalled = 23402,
    InstalledRecordDamaged = 58604,
    InstalledViewHeader = 97012,
    InstalledViewIntro = 39102,
    InstalledViewApplyHint = 30012,
    InstalledMissingHeader = 45920,
    InstalledPresentHeader = 86012,
    InstalledNoneMissing = 59701,
    ApplyInstalledButton = 86740,
    ApplyInstalledQuestion = 39502,

    // Scripts
    ScriptsTitle = 45642,
    ScriptLoaderMissing = 64588,
    ScriptInstalled = 97242,
    ScriptFailed = 54764,

    // Updates
    NewVersionAvailable = 74522,
    VersionCheckFailed = 32285,
    UpdateTitle = 87025,
    UpdateQuestion = 73085,
    UpdateDownloading = 47039,
    UpdateUnpacking = 48562,
    CancelUpdate = 28301,
    UpdateCancelled = 68003,
    UpdateFailed = 71036,
    UpdateDone = 41003,

    // Savegames
    LastSaveCaption = 42304,
    LoadingSavesTitle = 47110,
    LoadingSaves = 44001,
    SavesNotReadWhole = 44002, // archive
    PickProfileFolderTitle = 22450,
    BadProfileFolderTitle = 42004,
    BadProfileFolder = 77896,
    AddSaveTitle = 15523,
    AddSavePrompt = 44522,
    AddSaveConfirm = 77586,
    RenameSaveTitle = 56050,
    RenameSavePrompt = 68006, // savegame
    DeleteSaveButton = 45572,
    DeleteSaveTitle = 88024,
    // Uses the key `savegame`, as RenameSavePrompt does.
    DeleteSaveQuestion = 70558, // savegame
    SavesNotChanged = 70559,
    UseSaveTitle = 55604,
    UseSaveQuestion = 11000,
    UseSaveFailed = 98014,
    // Replacements are texts, so the caller has to format the limit before passing it.
    UseSaveFileTooLarge = 98015,     // file, limit
    UseSaveSnapshotTooLarge = 98016, // file, limit
    // The run from 98014 skips 98017, which HeaderKV4 already uses.
    UseSaveNoRoom = 98018,           // file
    UseSaveNameTooLong = 98019,      // file
    WritingSave = 44017,
    SaveDetailsHeader = 10221,
    SaveDetailsIntro = 44856,
    SaveColumnFile = 10223,
    SaveColumnTime = 10455,
    SaveColumnSize = 15630,

    // The editors
    SelectEditorCaption = 75226,
    EditorBackButton = 88327,
    WeaponEditorTitle = 93213,
    EditorSearchPlaceholder = 63258,
    LoadingWeapons = 70524,
    WeaponFileMissing = 64741,
    SaveWeaponsButton = 26588,
    WeaponsSaved = 89570,
    DeleteWeaponsTitle = 14999,
    DeleteWeaponsQuestion = 45033,
    SightEditorTitle = 47012,
    LoadingSights = 55411,
    SaveSightsButton = 76632,
    SightsSaved = 99842,
    DeleteSightsTitle = 76633,
    DeleteSightsQuestion = 88541,
    RewardEditorTitle = 11573,
    RewardFileMissing = 58050,
    SaveRewardsButton = 89860,
    RewardsSaved = 95057,
    DeleteRewardsTitle = 78200,
    DeleteRewardsQuestion = 66423,
    // Sits apart from the other sight texts, which has no effect, as its value doesn't depend on
    // its neighbours.
    SightFileMissing = 51601,
    EditorGameFileDamaged = 51602,
    EditorPackageDamaged = 51603, // file
    EditorSaveFailed = 51604,     // file
    EditorDeleteFailed = 51605,   // file

    // Help for the editors' columns
    ColumnWeaponName = 98681,
    ColumnFireRate = 77331,
    ColumnMagSize = 21537,
    ColumnMagSizeExtended = 19320,
    ColumnDamage = 32444,
    ColumnDamageSpecial = 84201,
    ColumnUseBulletPhysic = 40920,
    ColumnBulletSpeed = 36802,
    ColumnBulletGravity = 80047,
    ColumnBulletDropDistance = 87002,
    ColumnNearFOV = 98002,
    ColumnSightName = 98012,
    ColumnZoomFOV = 32014,
    ColumnZoomFOV2X = 55402,
    ColumnZoomNearFOV = 98603,
    ColumnZoomNearFOV2X = 47885,
    ColumnHoldBreath = 41023,
    ColumnCanSwitch = 14785,
    ColumnLookSpeed = 10023,
    ColumnLookSpeedMouse = 99736,
    ColumnRewardName = 56695,
    ColumnMoney = 34955,
    ColumnRP = 15964,
    ColumnPerks = 70980,
    // The nine item columns run from 48200 to 48208. Each number is still written out, so that
    // inserting or moving a line can't shift the ids that translations refer to.
    ColumnItemSpring = 48200,
    ColumnItemTitanium = 48201,
    ColumnItemCarbonFiber = 48202,
    ColumnItemGear = 48203,
    ColumnItemCopper = 48204,
    ColumnItemComponents = 48205,
    ColumnItemCircuitBoard = 48206,
    ColumnItemDuctTape = 48207,
    ColumnItemEthanol = 48208,

    // The start-up window
    StartupTitle = 58995,
    StartupSubtitle = 95982,
    StartupSavesTitle = 96026,
    StartupSavesSubtitle = 95266,
    VersionCaption = 36251,
    EditionNotAvailable = 61280,
    StartupOk = 42078,
    StartupCancel = 45045,
    QuickSaveTitle = 69503,
    QuickSaveStored = 95803,
    QuickSaveFailed = 36014,

    // The backup sync
    SyncTitle = 48594,
    SyncSetupPrompt = 41522,
    SyncHostCaption = 45776,
    SyncUserCaption = 56325,
    SyncPasswordCaption = 45230,
    SyncStoreButton = 48534,
    SyncLoginStored = 32808,
    SyncDirectionQuestion = 12074,
    SyncDownloadButton = 12408,
    SyncUploadButton = 94562,
    SyncDownloadingTitle = 45634,
    SyncUploadingTitle = 48522,
    SyncDone = 68260,
    SyncFailed = 25103,
    // A new id needs a number that no other enumerator has. C++ accepts two enumerators of equal
    // value, and both would then silently show the same text.
    SyncFailedNothingStored = 25104,
};
