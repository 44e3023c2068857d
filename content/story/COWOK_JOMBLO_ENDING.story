# The single-life ending of the male route: no partner and Interest below 7. Single, proud and
# high-achieving: the photo with the flagpole and the Society of High-Achieving Singles.
#
#   day 1  the night before graduation: the couples' group chat, Kanca's survey
#   day 2  graduation day: Mom's two eggs (both yours), the ceremony, the flagpole photo, the
#          Society's founding (Kanca's fritter promise of the class election, three years
#          late), its motto, the photo on the living-room wall (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Bedroom
bgm: 7
id: Malam sebelum kelulusan. Grup kelas penuh pasangan yang merencanakan baju kembaran. Kamu merencanakan tidur delapan jam. Prioritasmu luar biasa.
en: The night before graduation. The class chat is full of couples planning matching outfits. You are planning eight hours of sleep. Your priorities are excellent.
ko: 졸업식 전날 밤. 단톡방은 커플 옷을 맞추는 커플들로 가득하다. 너는 여덟 시간 수면을 계획 중이다. 우선순위가 훌륭하다.
>

[1.1]
next: 1.2|1.3
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "Bro. Survei: siapa yang ke wisuda bawa gandengan? ...Semua jawab iya, kecuali lo, gue, dan tanaman plastik di pojok kelas."
en: Kanca: "Bro. Survey: who's bringing a date to graduation? ...Everyone said yes, except you, me, and the plastic plant in the corner of the classroom."
ko: 상도: "야. 설문조사. 졸업식에 짝 데려오는 사람? ...다 '응'이래. 너, 나, 그리고 교실 구석 플라스틱 화분 빼고."
>
  id: "Aku dan tanaman itu bahagia."
  en: "The plant and I are very happy."
  ko: "나랑 그 화분은 아주 행복해."
>
  id: "Kualitas, bukan kuantitas."
  en: "Quality over quantity."
  ko: "양보다 질이지."

[1.2]
next: 1.4
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "Respek. Tanaman itu nggak pernah nyakitin hati siapa pun. Nggak pernah nge-read doang. Panutan."
en: Kanca: "Respect. That plant has never broken anyone's heart. Never left anyone on read. A role model."
ko: 상도: "리스펙. 그 화분은 누구 마음도 아프게 한 적 없어. 읽씹도 안 해. 롤모델이다."
>

[1.3]
next: 1.4
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
bgm: 7
id: Kanca: "Kualitas, bukan kuantitas. Gue catat. Besok gue ada pengumuman penting. Dandan yang rapi. Ya, lebih rapi dari biasanya."
en: Kanca: "Quality over quantity. Writing that down. Tomorrow I've got an important announcement. Dress smart. Well, smarter than usual."
ko: 상도: "양보다 질. 받아 적었다. 내일 중대 발표 있어. 단정하게 하고 와. 아니, 평소보다는 단정하게."
>

[1.4]
next: 2.00
bg: Bedroom
bgm: 6
id: Kamu tidur di jam yang wajar: alarm terpasang, toga disetrika, dan tidak ada yang mengirim "selamat tidur" enam puluh kali. Damai. Damai yang mencurigakan.
en: You go to bed at a sensible hour: alarm set, gown ironed, and nobody texting "goodnight" sixty times. Peaceful. Suspiciously peaceful.
ko: 너는 적당한 시간에 잠자리에 든다. 알람 설정 완료, 가운 다림질 완료, "잘 자" 문자 60통 없음. 평화롭다. 수상할 만큼 평화롭다.
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.11) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 7
id: Nasi goreng kelulusan, telur dua! Satu untukmu, satu lagi untuk... ya, untukmu juga. Jatahmu lebih banyak. Itu untungnya.
en: Graduation fried rice, two eggs! One for you, and one for... well, also for you. More for you. That's the upside.
ko: 졸업 기념 볶음밥, 계란 두 개! 하나는 너, 하나는... 뭐, 그것도 너. 네 몫이 더 많아. 그게 장점이지.
>

[2.01]
next: 2.02
bg: Schoolyard
bgm: 6
id: Upacara kelulusan. Pasangan-pasangan duduk bergandengan. Kamu duduk di antara nenek seseorang dan sebuah tuba milik marching band. Tubanya, setidaknya, sangat mendukung.
en: The ceremony. Couples sit holding hands. You sit between somebody's grandmother and a tuba from the school band. The tuba, at least, is very supportive.
ko: 졸업식. 커플들은 손을 잡고 앉아 있다. 너는 누군가의 할머니와 관악부 튜바 사이에 앉았다. 적어도 튜바는 아주 든든하다.
>

[2.02]
next: 2.03
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: ...Siswa dengan nilai terbaik angkatan ini, silakan berdiri! ...Menarik. Banyak dari kalian yang tidak pernah minta izin pulang cepat "untuk urusan hati".
en: ...Will the students with the best grades of the year please stand! ...Interesting. Many of you never once asked me to leave early "for matters of the heart".
ko: ...올해 성적 우수자 여러분, 일어나 주세요! ...흥미롭군요. 상당수가 "마음의 일"로 조퇴를 신청한 적이 한 번도 없는 학생들이네요.
>

[2.03]
next: 2.04
bg: Schoolyard
bgm: 7
id: Sesi foto. Semua orang berpasangan. Kamu melihat sekeliling, lalu berpose bangga dengan tiang bendera. Ia berdiri tegak. Ia tidak protes. Ia tidak pernah nge-read doang.
en: Photo time. Everyone pairs up. You look around, then pose proudly with the flagpole. It stands tall. It doesn't complain. It has never left you on read.
ko: 사진 촬영 시간. 다들 짝을 짓는다. 너는 주위를 둘러보고 국기 게양대 옆에서 당당하게 포즈를 잡는다. 게양대는 곧게 서 있다. 불평도 없다. 읽씹도 한 적 없다.
>

[2.04]
next: 2.05|2.06
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: Bro! Ini pengumumannya. Kita dirikan klub: Persatuan Jomblo Berprestasi. Syarat masuk: nilai bagus, hati lapang, dan tidak ada yang perlu dikirimi "selamat tidur".
en: Bro! Here's the announcement. We're founding a club: the Society of High-Achieving Singles. Requirements: good grades, a big heart, and nobody to text "goodnight".
ko: 야! 이게 중대 발표다. 동아리를 창설한다. "우수 솔로 연합". 가입 조건은 좋은 성적, 넓은 마음, 그리고 "잘 자" 보낼 사람 없을 것.
>
  id: "Aku ketuanya."
  en: "I'm the president."
  ko: "회장은 나야."
>
  id: "Aku anggota kehormatan saja."
  en: "I'll be an honorary member."
  ko: "난 명예 회원 할게."

[2.05]
next: 2.07
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: Ketua! Disahkan. Keputusan pertama: gorengan gratis tiap Jumat. ...Itu janji kampanye gue waktu pemilihan ketua kelas. Telat tiga tahun, tapi gue tepati.
en: President! Motion carried. First decree: free fritters every Friday. ...That was my promise at the class election. Three years late, but I keep my word.
ko: 회장님! 가결. 첫 번째 결정: 매주 금요일 공짜 튀김. ...그거 반장 선거 때 내 공약이었지. 3년 늦었지만 지킨다.
>

[2.06]
next: 2.07
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: Anggota kehormatan, kayak penghargaan seumur hidup. Oke, gue ketuanya. Keputusan pertama: gorengan gratis tiap Jumat. Janji kampanye gue, telat tiga tahun.
en: Honorary member, like a lifetime achievement award. Fine, I'm president. First decree: free fritters every Friday. My election promise, three years late.
ko: 명예 회원이라, 공로상 같은 거네. 좋아, 회장은 나다. 첫 번째 결정: 매주 금요일 공짜 튀김. 내 선거 공약, 3년 늦은 이행.
>

[2.07]
next: 2.08
bg: Schoolyard
bgm: 7
id: Persatuan berkumpul di bawah tiang bendera: kamu, Kanca, dan menjelang sore, sebelas anggota baru, juara olimpiade, dua anak paduan suara, dan satpam sekolah, yang mengaku jomblo sejak 1998.
en: The Society gathers under the flagpole: you, Kanca and, by late afternoon, eleven new members, an olympiad champion, two choir kids and the school security guard, who says he's been single since 1998.
ko: 연합이 국기 게양대 아래 모인다. 너, 상도, 그리고 오후 늦게까지 새 회원 열한 명, 올림피아드 챔피언, 합창부 두 명, 그리고 1998년부터 솔로였다는 학교 경비 아저씨.
>

[2.08]
next: 2.09
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Rata-rata nilai klub kalian lebih tinggi dari ruang guru. Ibu bangga. Ibu jadi pembina. Rapat selesai jam empat, Ibu punya kucing yang harus diberi makan.
en: Your club's grade average is higher than the staff room's. I'm proud. I'll be your adviser. Meetings end at four; I have a cat to feed.
ko: 너희 동아리 평균 성적이 교무실보다 높구나. 자랑스럽다. 지도 교사는 내가 맡으마. 회의는 4시에 끝난다. 선생님은 고양이 밥을 줘야 하거든.
>

[2.09]
next: 2.10
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 7
id: Ulangi semboyan kita, anggota! "Kami jomblo..."
en: Repeat our motto, members! "We are single..."
ko: 회원들, 구호 따라 해! "우리는 솔로다..."
>
  id: "...dan kami berprestasi!"
  en: "...and we are thriving!"
  ko: "...그리고 잘나간다!"
>
  id: "...dan itu pilihan! Sebagian besar!"
  en: "...and it's by choice! Mostly!"
  ko: "...그리고 그건 선택이다! 대체로!"

[2.10]
next: 2.11
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Fotomu dengan tiang bendera sudah Ibu pasang di ruang tamu, di sebelah ijazahmu. Ganteng. Dua-duanya.
en: I've hung the photo of you and the flagpole in the living room, right next to your diploma. Handsome. Both of you.
ko: 너랑 국기 게양대 찍은 사진, 거실에 졸업장 바로 옆에 걸었다. 잘생겼네. 둘 다.
>

[2.11]
bg: Home
bgm: 6
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini: nilai bagus, sahabat sejati, dan tiang bendera yang setia. Masa depan masih panjang, Persatuan buka pendaftaran, dan cinta bisa bikin janji dulu.
en: Three years at [namasekolah] end here: good grades, real friends, and a flagpole that will always be there for you. The future is long, the Society is recruiting, and love can make an appointment.
ko: [namasekolah]에서의 3년은 여기서 끝난다. 좋은 성적, 진짜 친구, 그리고 언제나 곁에 있어 줄 국기 게양대. 미래는 길고, 연합은 회원 모집 중이며, 사랑은 예약하고 오면 된다.
>
