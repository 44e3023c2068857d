# Lena's ending: the run ends with Lena as the love interest. It plays for both routes, so
# the best friend does not speak in it and nothing in it says who the player is.
#
#   day 1  the day before graduation: "Ninja Cat 2: Player 2 Edition" in the emptied lab; its
#          title screen is the CG Lena_4_End on event 1.4 (every path passes it)
#   day 2  graduation day: the fan server wants to see Player 2, the staff room is stuck on
#          level four, the new credits, the save file (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Computer_Lab
bgm: 6
id: Sehari sebelum kelulusan. Lab komputer dikosongkan untuk angkatan baru. Semua diangkut, kecuali satu komputer di pojok dengan catatan: "JANGAN DISENTUH. Milik Lena (dan Player 2)."
en: The day before graduation. The computer lab is being cleared for next year. Everything goes, except one machine in the corner with a sticky note: "DO NOT TOUCH. Property of Lena (and Player 2)."
ko: 졸업식 전날. 새 학년을 위해 컴퓨터실을 비우는 중이다. 전부 치워지는데 구석의 컴퓨터 한 대만 남아 있다. 포스트잇에는 "만지지 마시오. 수정(과 플레이어 2)의 것."
>

[1.1]
next: 1.2|1.3
character: Lena
face: Surprised
bg: Computer_Lab
bgm: 7
id: Kamu datang! Duduk, duduk. Jangan lihat layar dulu. Tutup mata. Yang benar. Aku bisa lihat kamu mengintip, kode pendeteksi intipnya aku yang tulis.
en: You came! Sit, sit. Don't look at the screen yet. Close your eyes. Properly. I can see you peeking, I wrote the peek-detection code myself.
ko: 왔구나! 앉아, 앉아. 아직 화면 보지 마. 눈 감아. 제대로. 실눈 뜨는 거 다 보여. 훔쳐보기 감지 코드는 내가 직접 짰거든.
>
  id: Tutup mata sungguhan
  en: Close your eyes for real
  ko: 진짜로 눈을 감는다
>
  id: Tetap mengintip
  en: Peek anyway
  ko: 그래도 실눈을 뜬다

[1.2]
next: 1.4
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Player 2 yang baik. Oke... tiga, dua, satu...
en: Good Player 2. Okay... three, two, one...
ko: 착한 플레이어 2. 좋아... 셋, 둘, 하나...
>

[1.3]
next: 1.4
character: Lena
face: Angry
bg: Computer_Lab
bgm: 7
id: Ketahuan. Minus sepuluh poin. ...Ya sudah, nol poin, hari ini spesial. Tutup mata. Tiga, dua, satu...
en: Caught you. Minus ten points. ...Fine, zero points, today's special. Eyes shut. Three, two, one...
ko: 걸렸다. 10점 감점. ...알았어, 오늘은 특별하니까 0점. 눈 감아. 셋, 둘, 하나...
>

# The game lights its particle effect for this CG on event 1.4 of Lena's ending: keep the id.
[1.4]
next: 1.5
character: Lena
bg: Computer_Lab
bgm: 8
cg: Lena_4_End
id: Ta-da! "Kucing Ninja 2: Player 2 Edition"! Kembang apinya buatan tangan. Maksudnya buatan kode. Tiap piksel cahaya itu kutulis khusus untuk hari ini.
en: Ta-da! "Ninja Cat 2: Player 2 Edition"! The fireworks are hand-made. Well, code-made. I wrote every one of those sparkling pixels just for today.
ko: 짜잔! "닌자 고양이 2: 플레이어 2 에디션"! 불꽃놀이는 수제야. 아니, 수제 코드. 반짝이는 픽셀 하나하나 오늘을 위해 만든 거야.
>

[1.5]
next: 1.6
bg: Computer_Lab
bgm: 8
id: Di layar, dua tokoh berdiri berdampingan: si kucing ninja, dan penjual jajanan yang wajahnya mirip kamu, kini memegang pedang dari tusuk sate. Menunya tidak punya pilihan "1 Pemain". Hanya "2 Pemain".
en: On the screen, two characters stand side by side: the ninja cat, and a snack seller with your face, now holding a sword made from a satay skewer. The menu has no "1 Player". Only "2 Players".
ko: 화면에 두 캐릭터가 나란히 서 있다. 닌자 고양이, 그리고 네 얼굴을 한 간식 장수. 이제는 사테 꼬치로 만든 칼을 들고 있다. 메뉴에 "1인용"은 없다. "2인용"뿐이다.
>

[1.6]
next: 1.7|1.8
character: Lena
face: Blush
bg: Computer_Lab
bgm: 8
id: Game pertama tentang kucing yang melakukan semuanya sendirian. Yang kedua tidak bisa ditamatkan sendirian. Tiap level butuh dua orang. Sengaja. Karena... alasan tertentu.
en: The first game was about a cat who does everything alone. The second can't be finished alone. Every level needs two people. On purpose. For... reasons.
ko: 첫 번째 게임은 모든 걸 혼자 하는 고양이 이야기였어. 두 번째는 혼자서는 못 깨. 모든 레벨에 두 사람이 필요해. 일부러 그랬어. 그게... 이유가 있어서.
>
  id: "Alasan apa?"
  en: "What reasons?"
  ko: "무슨 이유?"
>
  id: Tekan START
  en: Press START
  ko: START를 누른다

[1.7]
next: 1.9
character: Lena
face: Blush
bg: Computer_Lab
bgm: 8
id: ...Kamu tahu alasannya. "Player 2, mau main bareng selamanya?" Itu pertanyaanku di level rahasia. Ini pertanyaan yang sama, grafisnya lebih bagus.
en: ...You know the reasons. "Player 2, want to play together forever?" I asked you that in the secret level. This is the same question, with better graphics.
ko: ...너도 알잖아. "플레이어 2, 영원히 같이 플레이할래?" 비밀 레벨에서 물어봤던 거. 이건 같은 질문이야. 그래픽만 더 좋아졌을 뿐.
>

[1.8]
next: 1.9
bg: Computer_Lab
bgm: 7
id: Kalian menekan START bersama. Level satu: si kucing dan si penjual jajanan harus bergandengan tangan untuk menyeberangi jembatan. Kalian mati empat kali. Lena tertawa lepas, belum pernah sebebas ini.
en: You press START together. Level one: the cat and the snack seller must hold hands to cross a bridge. You both die four times. Lena has never laughed so freely.
ko: 둘이 같이 START를 누른다. 1레벨. 고양이와 간식 장수가 손을 잡아야 다리를 건널 수 있다. 너희는 네 번이나 죽는다. 수정이가 이렇게 마음껏 웃는 건 처음이다.
>

[1.9]
next: 2.00
character: Lena
face: Happy
bg: Computer_Lab
bgm: 8
id: Game-nya belum selesai. Lama lagi baru selesai. Besok lulus, lalu kuliah, lalu... kita terus tambah level. Oke? ...Tapi tetap selesai jam sembilan tepat. Ada aturan yang tidak berubah.
en: It isn't finished. It won't be for a long time. Tomorrow we graduate, then university, then... we keep adding levels. Okay? ...It still stops at nine sharp, though. Some rules stay.
ko: 아직 미완성이야. 한참 동안 그럴 거야. 내일 졸업하고, 대학 가고, 그다음엔... 계속 레벨을 추가하는 거야. 알았지? ...그래도 밤 9시 정각엔 끝. 어떤 규칙은 그대로야.
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.10) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
bg: Schoolyard
bgm: 6
id: Hari kelulusan. Lena berdiri di tengah kerumunan, tudung toganya dinaikkan seperti avatar, ponselnya menyiarkan upacara langsung ke server penggemar "Kucing Ninja".
en: Graduation day. Lena stands in the crowd with her gown's hood up like an avatar, her phone streaming the ceremony live to the "Ninja Cat" fan server.
ko: 졸업식 날. 수정이는 아바타처럼 가운 후드를 뒤집어쓰고 인파 속에 서 있다. 휴대폰으로는 "닌자 고양이" 팬 서버에 졸업식을 생중계하는 중이다.
>

[2.01]
next: 2.02
character: Lena
face: Surprised
bg: Schoolyard
bgm: 7
id: Mereka mau lihat Player 2. Aku bilang tidak. Mereka bilang "pls". Empat ratus "pls". ...Melambai sekali? Biar mereka berhenti. Mereka tidak akan berhenti.
en: They want to see Player 2. I said no. They said "pls". Four hundred "pls". ...Wave once? So they'll stop. They won't stop.
ko: 다들 플레이어 2를 보고 싶대. 싫다고 했어. 그랬더니 "제발". "제발"이 사백 개야. ...한 번만 손 흔들어 줄래? 그럼 그만하겠지. 안 그만하겠지만.
>
  id: Melambai ke kamera
  en: Wave at the camera
  ko: 카메라에 손을 흔든다
>
  id: Bersembunyi di balik Lena
  en: Hide behind Lena
  ko: 수정이 뒤에 숨는다

[2.02]
next: 2.03
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: ...dan terima kasih untuk siswi yang game-nya, kabarnya, kini dimainkan di ruang guru setiap istirahat siang. Lena, kami semua terjebak di level empat.
en: ...and thank you to the student whose game, I'm told, is now played in the staff room every lunch break. Lena, all of us are stuck on level four.
ko: ...그리고 듣자 하니 요즘 교무실에서 점심시간마다 하는 게임을 만든 학생에게 감사를. 수정 학생, 저희 모두 4레벨에서 막혀 있어요.
>

[2.03]
next: 2.04
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Schoolyard
bgm: 7
id: Level empat butuh dua pemain. Player 2 Ibu adalah Bu Kepala Sekolah. Kami... bukan tim yang bagus.
en: Level four needs two players. My Player 2 is the principal. We are... not a good team.
ko: 4레벨은 두 명이 필요하더라. 선생님의 플레이어 2는 교장 선생님이야. 우린... 좋은 팀이 아니야.
>

[2.04]
next: 2.05
bg: Computer_Lab
bgm: 8
id: Setelah upacara, kalian menyelinap kembali ke lab yang kosong. Komputer itu masih menyala. Di layar kredit, ada satu baris baru.
en: After the ceremony, you two slip back into the empty lab. The one machine is still on. In the credits, a new line has appeared.
ko: 졸업식이 끝나고 둘은 빈 컴퓨터실로 몰래 돌아온다. 그 컴퓨터는 아직 켜져 있다. 크레딧에 새 줄이 하나 생겼다.
>

[2.05]
next: 2.06
bg: Computer_Lab
bgm: 8
id: "Kucing Ninja 2: Player 2 Edition. Desain, kode, gambar: Lena. Player 2, penguji, penjual jajanan, dan alasan game ini ada: [namaplayer]."
en: "Ninja Cat 2: Player 2 Edition. Design, code, art: Lena. Player 2, tester, snack seller, and the reason this exists: [namaplayer]."
ko: "닌자 고양이 2: 플레이어 2 에디션. 기획, 코드, 그림: 윤수정. 플레이어 2, 테스터, 간식 장수, 그리고 이 게임이 존재하는 이유: [namaplayer]."
>

[2.06]
next: 2.07|2.08
character: Lena
face: Blush
bg: Computer_Lab
bgm: 8
id: Di game pertama kamu cuma NPC. Penjual jajanan dengan satu kalimat. Sekarang kamu ada di setiap level. Itu... kenaikan pangkat terbesar dalam sejarah game.
en: In the first game you were an NPC. A snack seller with one line. Now you're in every level. That's... the biggest promotion in gaming history.
ko: 첫 번째 게임에서 넌 NPC였어. 대사 한 줄짜리 간식 장수. 이제는 모든 레벨에 나와. 그건... 게임 역사상 최고의 승진이야.
>
  id: "Kalimatku yang baru apa?"
  en: "What's my new line?"
  ko: "내 새 대사는 뭐야?"
>
  id: "Aku minta naik gaji."
  en: "I'd like a raise."
  ko: "연봉 인상을 요구합니다."

[2.07]
next: 2.09
character: Lena
face: Happy
bg: Computer_Lab
bgm: 8
id: Kalimatmu yang baru: "Tekan START, Lena." Kamu mengucapkannya setiap kali aku takut memulai sesuatu. Selalu berhasil.
en: Your new line is "Press START, Lena." You say it whenever I'm scared to begin something. It works. It always has.
ko: 네 새 대사는 "START 눌러, 수정아." 내가 뭔가 시작하기 무서워할 때마다 하는 말이야. 효과 있어. 늘 그랬어.
>

[2.08]
next: 2.09
character: Lena
face: Blush
bg: Computer_Lab
bgm: 7
id: Gajinya dibayar pakai jajanan. Dan pakai aku. ...Aku mengucapkannya keras-keras. Lupakan. Jangan dilupakan.
en: You're paid in snacks. And in me. ...I said that out loud. Forget it. Don't forget it.
ko: 급여는 간식으로 지급돼. 그리고 나로. ...방금 소리 내서 말했네. 잊어. 아니, 잊지 마.
>

[2.09]
next: 2.10
bg: Computer_Lab
bgm: 8
id: Lena menyimpan berkasnya dan memberinya nama: "selamanya_v1". Lalu, karena ia Lena, ia membuat cadangannya dua kali.
en: Lena saves the file and names it "forever_v1". Then, because she is Lena, she backs it up twice.
ko: 수정이가 파일을 저장하고 이름을 붙인다. "영원히_v1". 그리고 수정이답게 백업을 두 번 해 둔다.
>

[2.10]
bg: Computer_Lab
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini, di lab yang sepi dengan satu layar yang masih menyala. Game ini tidak punya akhir. Cerita Player 1 dan Player 2 juga tidak.
en: Three years at [namasekolah] end here, in a quiet lab with one screen still glowing. The game has no ending. Neither does the story of Player 1 and Player 2.
ko: [namasekolah]에서의 3년은 화면 하나만 빛나는 조용한 컴퓨터실에서 끝난다. 이 게임에는 엔딩이 없다. 플레이어 1과 플레이어 2의 이야기도 마찬가지다.
>
