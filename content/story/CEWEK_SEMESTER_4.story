# Semester 4, female route (short for now; OUTLINE.md has the full plan). The turning point of
# each couple (CG <Name>_3) and the school trip, where answer 1 on day 4 is "Turis".

[1.0]
next: 2.0
bg: Classroom
bgm: 6
id: Semester empat. Setengah perjalanan SMA sudah lewat. Di papan tulis ada pengumuman besar: KARYAWISATA KE YOGYAKARTA.
en: Semester four. Halfway through high school. On the blackboard, a big announcement: SCHOOL TRIP TO YOGYAKARTA.
ko: 4학기. 고등학교 생활의 반이 지났다. 칠판에 큰 공지가 붙었다. "족자카르타 수학여행."
>

[2.0]
next: 3.0
multibranch
require:
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis, bus karyawisata: lo duduk sebelah gue, ya. Gue bawa keripik tiga bungkus dan playlist dangdut dua jam.
en: Sis, on the trip bus you're sitting next to me. I'm bringing three bags of crisps and a two-hour dangdut playlist.
ko: 야, 수학여행 버스에서 내 옆에 앉아. 과자 세 봉지랑 두 시간짜리 당둣 플레이리스트 챙겨 갈게.
> soc+2 mod+2
  id: "Deal, tapi playlist-nya gantian."
  en: "Deal, but we take turns on the music."
  ko: "좋아, 근데 음악은 번갈아 틀자."
> kes+2 soc-1
  id: "Aku mau tidur di bus."
  en: "I want to sleep on the bus."
  ko: "난 버스에서 잘래."

[2.0]
next: 3.0
multibranch
require: Mita_2_2
interest: 3
character: Mita
bg: Library
bgm: 10
cg: Mita_3
id: Mita menangis di perpustakaan karena nilai olimpiadenya tidak sesuai harapan. Kamu duduk di sebelahnya tanpa bicara. Setelah lama, ia berbisik, "Terima kasih tidak bilang 'tidak apa-apa'."
en: Mita is crying in the library because her olympiad result wasn't what she hoped. You sit beside her without a word. After a long time she whispers, "Thank you for not saying 'it's fine'."
ko: 올림피아드 결과가 기대에 못 미쳐 채빈이가 도서관에서 울고 있다. 너는 말없이 옆에 앉는다. 한참 뒤 그녀가 속삭인다. "'괜찮아'라고 말하지 않아 줘서 고마워."
> mod+1

[2.0]
next: 3.0
multibranch
require: Rika_2_2
interest: 3
character: Rika
bg: Basketball_Court
bgm: 10
cg: Rika_3
id: Kaki Rika cedera seminggu sebelum turnamen. Kamu menemaninya setiap sore di pinggir lapangan. "Kalau aku nggak bisa main," katanya, "kamu tetap nonton, kan?"
en: Rika hurts her ankle a week before the tournament. You keep her company by the court every afternoon. "If I can't play," she says, "you'll still come and watch, right?"
ko: 윤숙이가 대회 일주일 전에 발목을 다쳤다. 너는 매일 오후 코트 옆에서 그녀 곁에 있어 준다. "내가 못 뛰게 돼도, 그래도 보러 올 거지?"
> mod+1 kes-1

[2.0]
next: 3.0
multibranch
require: Agnes_2_2
interest: 3
character: Agnes
bg: Cafe
bgm: 10
cg: Agnes_3
id: Kafe tempat Agnes bekerja tutup. Ia menghitung tabungannya berulang kali di meja kosong. Kamu membantunya menulis lamaran kerja baru sampai larut malam.
en: The cafe where Agnes works is closing. She counts her savings again and again at an empty table. You help her write new job applications until late at night.
ko: 순덕이가 일하던 카페가 문을 닫는다. 그녀는 빈 테이블에서 모은 돈을 몇 번이고 다시 센다. 너는 밤늦게까지 새 이력서 쓰는 걸 도와준다.
> mod+1 aka-1

[2.0]
next: 3.0
multibranch
require: Lena_2_2
interest: 3
character: Lena
bg: Computer_Lab
bgm: 10
cg: Lena_3
id: Laptop Lena rusak dan seluruh file "Kucing Ninja" hilang. Kamu menemukan cadangan lama di flashdisk yang dulu ia titipkan padamu. Lena memelukmu begitu keras sampai kacamatanya miring.
en: Lena's laptop dies and every "Ninja Cat" file is gone. You find an old backup on the flash drive she once left with you. Lena hugs you so hard her glasses go crooked.
ko: 수정이의 노트북이 고장 나서 "닌자 고양이" 파일이 전부 날아갔다. 너는 예전에 그녀가 맡겨 둔 USB에서 오래된 백업을 찾아낸다. 수정이가 안경이 삐뚤어질 만큼 세게 너를 안는다.
> mod+2

[3.0]
next: 4.0
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Uang saku karyawisata sudah Ibu siapkan. Jangan dihabiskan di hari pertama. Dan bawakan Ibu bakpia.
en: I've put aside your trip money. Don't spend it all on the first day. And bring me back some bakpia.
ko: 수학여행 용돈 챙겨 놨다. 첫날에 다 쓰지 말고. 엄마한테 바크피아 사 와.
> mon+3
  id: "Siap, Bu. Bakpia dua kotak."
  en: "Sure, Mom. Two boxes of bakpia."
  ko: "네, 바크피아 두 상자요."
> mon+1 mod+1
  id: "Satu kotak, tapi yang besar."
  en: "One box, but a big one."
  ko: "한 상자, 대신 큰 걸로요."

[4.0]
bg: Street
bgm: 7
id: Yogyakarta! Candi, gudeg, dan Malioboro yang ramai. Guru memberi waktu bebas dua jam sebelum bus kembali.
en: Yogyakarta! Temples, gudeg and the bustle of Malioboro. The teachers give you two hours of free time before the bus leaves.
ko: 족자카르타! 사원, 구득, 그리고 북적이는 말리오보로 거리. 선생님들이 버스 출발 전 두 시간의 자유 시간을 준다.
> mod+3 mon-3
  id: Jadi turis sejati: foto di mana-mana
  en: Be a true tourist: photos everywhere
  ko: 진정한 관광객이 된다: 여기저기서 사진 찍기
> aka+2 mod+1
  id: Catat sejarah candi untuk tugas
  en: Take notes on the temples for homework
  ko: 과제용으로 사원의 역사를 적는다
