// Writes the legacy save files the reader is tested against, with the platform's own
// binary serialiser, and prints the binary date values our date code must agree with.
// Built twice by make_fixtures.sh: once as today's record, once with EARLY_RECORD for
// a record from before members 19 to 37 existed.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public class GameData
{
    [Serializable]
    public class GameInfo
    {
        public int currentSpecialFigureId;
        public List<int> unlockedFigures;
        public bool nightMode;
        public bool vibrationEnabled;
        public List<int> challengesCompleted;
        public int bestScore;
        public int coins;
        public bool soundOn;
        public bool needShowTutorial;
        public bool needShowRate;
        public int gameplaysBeforeShowRate;
        public int giftsTaken;
        public DateTime nextGiftTime;
        public int gamesPlayed;
        public int gameplaysBeforeGift;
        public DateTime lastShowGiftTime;
        public int currentBall;
        public int upgradesPurchased;
#if !EARLY_RECORD
        public int challengesPlayed;
        public DateTime nextDailyChallengeTime;
        public List<bool> dailyChallengesCompleted;
        public List<int> dailyChallengesIDs;
        public bool noNeedAskPermissionForNotify;
        public bool needSheduleLocalNotifications;
        public int boosterRainbow;
        public int boosterDrop;
        public int boosterRotate;
        public List<DateTime> visitDates;
        public int dailyRewards;
        public int visitDaysInARow;
        public DateTime nextDailyRewardTime;
        public List<int> mirrorChallengesCompleted;
        public List<int> specialChallengesCompleted;
        public bool paidCharacter;
        public List<int> unlockedFiguresPaid;
        public DateTime nextUpgradeTime;
        public int bestScoreAR;
#endif
    }

#if !EARLY_RECORD
    // Not the saved record, though it has members of the same names: a file holding
    // one must not be taken for a saved game.
    [Serializable]
    public class ShopInfo
    {
        public int coins;
        public int bestScore;
    }
#endif
}

public static class Program
{
    static void Write(string path, object root)
    {
        using (var stream = File.Create(path))
            new BinaryFormatter().Serialize(stream, root);
    }

    // Members 1 to 18, distinctive values; the same in both builds.
    static void FillEarlyMembers(GameData.GameInfo g)
    {
        g.currentSpecialFigureId = 7;
        g.unlockedFigures = new List<int> { 0, 3, 7, 12, 29 };  // capacity 8: trailing slots
        g.nightMode = false;
        g.vibrationEnabled = true;
        g.challengesCompleted = new List<int> { 0, 1, 2, 5, 8 };
        g.bestScore = 187;
        g.coins = 4321;
        g.soundOn = false;
        g.needShowTutorial = false;
        g.needShowRate = true;
        g.gameplaysBeforeShowRate = 13;
        g.giftsTaken = 9;
        g.nextGiftTime = new DateTime(2021, 3, 14, 15, 9, 26, 535, DateTimeKind.Local);
        g.gamesPlayed = 256;
        g.gameplaysBeforeGift = 4;
        g.lastShowGiftTime = new DateTime(2021, 3, 14, 15, 9, 14, DateTimeKind.Local);
        g.currentBall = 2;
        g.upgradesPurchased = 11;
    }

    static void WriteFixtures(string dir)
    {
        var g = new GameData.GameInfo();
        FillEarlyMembers(g);
#if EARLY_RECORD
        Write(Path.Combine(dir, "early_members.secret"), g);
#else
        g.challengesPlayed = 42;
        g.nextDailyChallengeTime = new DateTime(2021, 3, 15, 8, 0, 0, DateTimeKind.Utc);
        g.dailyChallengesCompleted = new List<bool> { true, false, true };
        g.dailyChallengesIDs = new List<int> { -1, 40, 3 };
        g.noNeedAskPermissionForNotify = true;
        g.needSheduleLocalNotifications = true;
        g.boosterRainbow = 5;
        g.boosterDrop = 0;
        g.boosterRotate = 12;
        g.visitDates = new List<DateTime> {
            new DateTime(2021, 3, 12, 9, 30, 0, DateTimeKind.Local),
            // The first 02:30 of the autumn change in Berlin: a local time flagged as daylight time.
            new DateTime(2021, 10, 31, 0, 30, 0, DateTimeKind.Utc).ToLocalTime(),
            new DateTime(2021, 3, 14, 23, 59, 59, 999, DateTimeKind.Local).AddTicks(1234),
        };
        g.dailyRewards = 3;
        g.visitDaysInARow = 6;
        g.nextDailyRewardTime = new DateTime(2021, 3, 15);
        g.mirrorChallengesCompleted = new List<int> { 4 };
        g.specialChallengesCompleted = new List<int> { 2, 0 };
        g.paidCharacter = true;
        g.unlockedFiguresPaid = new List<int> { 1, 4 };
        g.nextUpgradeTime = DateTime.MaxValue;
        g.bestScoreAR = int.MaxValue;
        Write(Path.Combine(dir, "full_record.secret"), g);

        var e = new GameData.GameInfo();
        e.currentSpecialFigureId = -5;
        e.unlockedFigures = new List<int>();
        e.nightMode = true;
        e.vibrationEnabled = false;
        e.challengesCompleted = new List<int> { 9, 9, 9 };
        e.challengesCompleted.Clear();  // slots written, none in use
        e.bestScore = int.MinValue;
        e.soundOn = true;
        e.needShowTutorial = true;
        e.nextGiftTime = DateTime.MinValue;
        e.lastShowGiftTime = new DateTime(2020, 2, 29, 0, 0, 0, DateTimeKind.Utc);
        e.dailyChallengesCompleted = new List<bool>();
        e.dailyChallengesIDs = new List<int>();
        e.visitDates = new List<DateTime>();
        e.mirrorChallengesCompleted = new List<int>();
        e.specialChallengesCompleted = null;
        e.unlockedFiguresPaid = new List<int>();
        e.nextDailyRewardTime = DateTime.MinValue;
        e.nextUpgradeTime = new DateTime(2022, 12, 31, 23, 59, 59, DateTimeKind.Local);
        Write(Path.Combine(dir, "empty_lists.secret"), e);

        // Files whose root is something else: another class, and a bare list.
        var shop = new GameData.ShopInfo();
        shop.coins = 999;
        shop.bestScore = 55;
        Write(Path.Combine(dir, "other_class.secret"), shop);
        Write(Path.Combine(dir, "list_root.secret"), new List<int> { 999, 55 });
#endif
    }

    static void PrintDate(string label, DateTime d)
    {
        Console.WriteLine("{0} ticks={1} kind={2} binary={3}", label, d.Ticks, d.Kind, d.ToBinary());
    }

    static void PrintDates()
    {
        Console.WriteLine("TZ={0}", Environment.GetEnvironmentVariable("TZ"));
        PrintDate("utc_2023_07_15_1230", new DateTime(2023, 7, 15, 12, 30, 0, DateTimeKind.Utc));
        PrintDate("local_2023_07_15_1230", new DateTime(2023, 7, 15, 12, 30, 0, DateTimeKind.Local));
        PrintDate("local_2023_01_15_0800", new DateTime(2023, 1, 15, 8, 0, 0, DateTimeKind.Local));
        PrintDate("local_2023_10_29_0230", new DateTime(2023, 10, 29, 2, 30, 0, DateTimeKind.Local));
        PrintDate("utc_2023_10_29_0030_to_local", new DateTime(2023, 10, 29, 0, 30, 0, DateTimeKind.Utc).ToLocalTime());
        PrintDate("utc_2023_10_29_0130_to_local", new DateTime(2023, 10, 29, 1, 30, 0, DateTimeKind.Utc).ToLocalTime());
        PrintDate("local_2023_03_26_0230", new DateTime(2023, 3, 26, 2, 30, 0, DateTimeKind.Local));
        PrintDate("unspecified_2024_02_29", new DateTime(2024, 2, 29));
        PrintDate("local_0001_01_01_0030", new DateTime(1, 1, 1, 0, 30, 0, DateTimeKind.Local));
        PrintDate("local_9999_12_31_2330", new DateTime(9999, 12, 31, 23, 30, 0, DateTimeKind.Local));
        long[] stored = {
            -8585231468854775808, 5250077156886411200, 638249850000000000, 0,
            // 2023-07-15 12:30 UTC as a local value, and the same with the 2^62 wrap of
            // a negative tick count (00:30 local on 0001-01-01 one hour east of UTC).
            -8586496182707583616 + 0, -4611686036854775808 + 0,
        };
        foreach (long v in stored) {
            try { PrintDate("from_binary_" + v, DateTime.FromBinary(v)); }
            catch (ArgumentException) { Console.WriteLine("from_binary_{0} rejected", v); }
        }
    }

    public static void Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "fixtures") WriteFixtures(args[1]);
        else if (args.Length == 1 && args[0] == "dates") PrintDates();
        else Console.Error.WriteLine("usage: GameInfoFixtures.exe fixtures DIR | dates");
    }
}
