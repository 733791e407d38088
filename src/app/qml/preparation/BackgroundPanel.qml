import Velmo

SelectionPanel {
    title: "背景を選びましょう"
    explanation: "相談室の全員に同じ背景が表示されます。"
}
