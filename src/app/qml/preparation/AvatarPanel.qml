import Velmo

SelectionPanel {
    title: "アバターを選びましょう"
    explanation: "相手に見えるのはアバターだけです。"
}
